/*
 * Gives a boss its health, announces it and reports its hits and its death. InitHealth reaches
 * InitMaxHealth here, which takes the given number or, in a looped stage, a share of a health
 * scaled to the hero's damage. Once the boss is dead, hits skip the health and go straight to
 * OnDamageTaken, so DamageTaken still fires.
 */
#include "run/enemies/health/EnemyBossHealth.h"

#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/WorldText.h"
#include "run/core/GameEvents.h"
#include "run/core/Settings.h"

namespace run {

REGISTER(EnemyBossHealth)

void EnemyBossHealth::Init(int, int stackItemHealth, GameObject* parent, Color color) {
  Owner().SetParent(parent);
  if (_spriteRenderer) _spriteRenderer->SetColor(color);
  InitHealth(stackItemHealth);
}

void EnemyBossHealth::InitMaxHealth(int value) {
  if (!_settingsManager->IsCurrentLevelInLoop()) {
    _maxHealth = value;
    return;
  }
  // A boss that returns halfway through a stage keeps its share of the stage's boss health.
  const int whole = _settingsManager->GetCurrentLevelMetaData().BossHealth;
  // A value of 300 out of 600 gives 0.5, so at 50 damage per second and 10 seconds the boss gets
  // 250 health.
  const float share = whole > 0 ? std::min(static_cast<float>(value) / static_cast<float>(whole), 1.f) : 1.f;
  _maxHealth = std::max(CeilToInt(static_cast<float>(GetScalingMaxHealth()) * share), 1);
}

void EnemyBossHealth::OnStart() {
  _eventManager->RegisterListener(GameEventType::BossEntranceEnded, this, &EnemyBossHealth::OnEntranceEnded);
  // The container is filled before the event is raised, so its listeners can already find the boss
  // there.
  _bossContainer->Boss().SetValue(this);
  _eventManager->RaiseEvent(GameEventType::BossSpawned);
}

void EnemyBossHealth::TakeDamage(int damage) {
  _isDead ? OnDamageTaken(HitDamage(damage)) : EnemyBaseHealth::TakeDamage(damage);
}

void EnemyBossHealth::OnDamageTaken(int damage) {
  EnemyBaseHealth::OnDamageTaken(damage);
  TakenDamage();
  _damageTaken(damage);
}

void EnemyBossHealth::OnDeath() {
  EnemyNonStackHealth::OnDeath();
  _isImmuneToPenetration = true;
  _eventManager->RaiseEvent(GameEventType::BossKilled);
}

void EnemyBossHealth::DisableOnDeath() {
  if (!_sectionManager->IsLastBossSection()) EnemyBaseHealth::DisableOnDeath();
}

}  // namespace run
