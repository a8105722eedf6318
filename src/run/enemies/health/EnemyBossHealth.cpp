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
  _maxHealth = _settingsManager->IsCurrentLevelInLoop() ? GetScalingMaxHealth() : value;
}

void EnemyBossHealth::OnStart() {
  _eventManager->RegisterListener(GameEventType::BossEntranceEnded, this, &EnemyBossHealth::OnEntranceEnded);
  _bossContainer->Boss().SetValue(this);
  _eventManager->RaiseEvent(GameEventType::BossSpawned);
}

void EnemyBossHealth::TakeDamage(int damage) { _isDead ? OnDamageTaken(damage) : EnemyBaseHealth::TakeDamage(damage); }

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
