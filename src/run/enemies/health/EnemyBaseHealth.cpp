/*
 * Carries a life from InitHealth through its hits to one death. TakeDamage lowers the health, lets
 * subclasses react in OnDamageTaken, and calls Die at zero. Die ends in a delayed removal, which
 * Revive can still cancel.
 */
#include "run/enemies/health/EnemyBaseHealth.h"

#include "engine/graphics/WorldText.h"
#include "run/core/GameClock.h"
#include "run/enemies/TargetId.h"

namespace run {

void EnemyBaseHealth::TakeDamage(int damage) {
  if (_isDead) return;
  damage = EffectiveDamage(damage);
  // With 5 health and an effective damage of 8, the result of -3 is raised to 0, the exact value
  // that the death test below looks for.
  _currentHealth = std::max(0, SaturatingAdd(_currentHealth, SaturatingMultiply(damage, -1)));
  OnDamageTaken(damage);
  TakenDamage();
  if (_playSoundOnHit) _soundManager->PlaySound(_soundTypeHit);
  if (_currentHealth == 0) Die();
}

void EnemyBaseHealth::Revive() {
  _removal.Cancel();
  _isDead = false;
  ResetHealth();
  UpdateText();
}

void EnemyBaseHealth::InitHealth(int maxHealth) {
  _uniqueId = NewTargetId();
  InitMaxHealth(maxHealth);
  Revive();
}

void EnemyBaseHealth::UpdateText() {
  if (_txtHealth) _txtHealth->SetText(_currentHealth == 0 ? "" : std::to_string(_currentHealth));
}

void EnemyBaseHealth::OnDamageTaken(int) { UpdateText(); }

void EnemyBaseHealth::Die() {
  // The flag is set before any listener runs, so a Die called again from one of them returns here.
  if (std::exchange(_isDead, true)) return;
  Died();
  if (_playSoundOnDeath) _soundManager->PlaySound(_soundTypeDeath);
  OnDeath();
  DisableOnDeath();
}

void EnemyBaseHealth::OnDeath() {
  if (_toCountKill) _killCounter->IncreaseKillCounter();
  if (_toEmitParicleOnDeath) EmitDeathParticle();
}

void EnemyBaseHealth::EmitDeathParticle() {
  ParticlesManager::Instance().EmitParticleSystem(_particleDeath, GetPosition());
}

void EnemyBaseHealth::DisableOnDeath() {
  if (_disableOnDeath) _removal = GameClock::InvokeInThisLife(this, _delayDisable, [this] { Disable(); });
}

}  // namespace run
