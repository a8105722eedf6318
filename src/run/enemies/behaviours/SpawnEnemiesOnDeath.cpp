/*
 * Replaces a dying enemy with smaller ones. The death signal of whichever health is set runs the
 * split, which takes shares of that health's maximum, gets newcomers from the pool or by
 * instantiating the prefab, and hands them to the formation found among the parents.
 */
#include "run/enemies/behaviours/SpawnEnemiesOnDeath.h"

#include "run/enemies/formations/EnemiesLayout.h"
#include "run/enemies/health/EnemyNonStackHealth.h"
#include "run/enemies/health/EnemyStackHealth.h"

namespace run {

REGISTER(SpawnEnemiesOnDeath)

void SpawnEnemiesOnDeath::OnCreate() {
  if (_enemyHealth) {
    _enemyHealth->Died.Subscribe(this, &SpawnEnemiesOnDeath::SpawnEnemies);
  } else if (_enemyNonStackHealth) {
    _enemyNonStackHealth->Died.Subscribe(this, &SpawnEnemiesOnDeath::SpawnEnemies);
  }
}

void SpawnEnemiesOnDeath::SpawnEnemies() {
  if (!_enemyHealth && !_enemyNonStackHealth) return;
  const auto share = [this](int whole) { return TruncateToInt(_spawnedHpRatio * static_cast<float>(whole)); };
  const int health = share(_enemyHealth ? _enemyHealth->MaxHealth() : _enemyNonStackHealth->MaxHealth());
  // This also ends repeated splitting: at a ratio of 0.5 a source of 5 passes on 2, and a source
  // of 1 passes on 0, which is below a minimum of 1.
  if (health < _minHealthToSpawn) return;
  const int itemHealth = std::max(1, _enemyHealth ? share(_enemyHealth->StackItemHealth()) : health);
  const Color color = _enemyHealth ? _enemyHealth->Color() : Color{0, 1, 1, 1};
  auto* layout = Owner().GetInParents<EnemiesLayout>();
  const Vec3 origin = Owner().Position();

  for (int i = 0; i < _amountToSpawn; ++i) {
    IPoolableEnemy* enemy = GetEnemy();
    if (!enemy) continue;
    // Sides alternate and the distance grows by half the spacing: 0.8 gives -0.4, 0.8, -1.2.
    const float aside = _deltaXBetweenSpawned * 0.5f * (i + 1) * (i % 2 == 0 ? -1 : 1);
    const Vec3 position{origin.x + aside, 0, origin.z + _distanceZFromParent};
    enemy->Init(health, itemHealth, Owner().Parent(), color);
    enemy->SetPosition(position);
    if (_emitParticleOnSpawn) ParticlesManager::Instance().EmitParticle(_particleType, position);
    // Only after Init, as the formation expects a member whose life has begun.
    if (layout) layout->OnChildSpawned(*enemy);
  }
}

IPoolableEnemy* SpawnEnemiesOnDeath::GetEnemy() {
  if (_useEnemyPool) return _enemyPool->GetPooledItem();
  return _prefabToSpawn ? Instantiate(*_prefabToSpawn, Owner().Parent()).Get<IPoolableEnemy>() : nullptr;
}

}  // namespace run
