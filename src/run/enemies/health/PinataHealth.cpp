/*
 * Links a pinata's life to its section. On enable it is bound as a service, given health and
 * announced, and then it lasts until its health or the section's time runs out. Both endings reach
 * DisableOnDeath, so the same delay applies to each.
 */
#include "run/enemies/health/PinataHealth.h"

#include "engine/graphics/WorldText.h"
#include "engine/scene/Scenes.h"
#include "run/core/GameEvents.h"

namespace run {

REGISTER(PinataHealth)

void PinataHealth::OnEnable() {
  Owner().HomeScene()->Services().Bind<IPinataHealth>(*this);
  // At 20 damage per second and 13 seconds this gives 260 health.
  InitHealth(CeilToInt(_dpsManager->GetDps() * _desiredTimeToDestroy));
  _eventManager->RaiseEvent(GameEventType::PinataSpawned);
  _eventManager->RegisterListener(GameEventType::SectionTimerEnded, this, &PinataHealth::OnSectionTimeEnded);
}

void PinataHealth::TakeDamage(int damage) {
  if (!_sectionTimer->IsRunning()) return;
  EnemyBaseHealth::TakeDamage(damage);
  _damageTaken(HitDamage(damage));
}

void PinataHealth::Disable() {
  Disabled();
  EnemyNonStackHealth::Disable();
}

float PinataHealth::GetHealthRatio() const {
  return _maxHealth > 0 ? static_cast<float>(_currentHealth) / static_cast<float>(_maxHealth) : 0;
}

void PinataHealth::Die() {
  EnemyBaseHealth::Die();
  _eventManager->RaiseEvent(GameEventType::PinataKilled);
}

void PinataHealth::OnSectionTimeEnded() {
  // One that has left is still listening when a later section's countdown ends.
  if (_isDead || !Owner().IsActive()) return;
  TimeEnded();
  DisableOnDeath();
}

}  // namespace run
