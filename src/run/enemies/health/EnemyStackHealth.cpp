/*
 * Keeps a column of chips in step with a single health number. Init stores the chip count, chip
 * health and colour before InitHealth, because the Revive that it calls rebuilds the column from
 * them. Each hit is turned into a number of chips left, and a death sends out its rewards and
 * events before the collider goes off.
 */
#include "run/enemies/health/EnemyStackHealth.h"

#include "engine/graphics/WorldText.h"
#include "engine/physics/Collider.h"
#include "run/core/GameEvents.h"
#include "run/core/IExperienceManager.h"
#include "run/enemies/StackControllers.h"

namespace run {

REGISTER(EnemyStackHealth)

void EnemyStackHealth::Init(int value, int stackItemHealth, GameObject* parent, engine::Color color) {
  _itemAmount = value;
  _stackItemHealth = _fixedItemHealth > 0 ? _fixedItemHealth : std::max(1, stackItemHealth);
  _color = color;
  Owner().SetParent(parent);
  // Init can run again on the same enemy, so the old subscription is dropped first to keep it from
  // doubling.
  _stackController->StackDecreased.Unsubscribe(this);
  _stackController->StackDecreased.Subscribe(this, &EnemyStackHealth::UpdateText);
  InitHealth(value > 0 ? SaturatingMultiply(value, _stackItemHealth) : _initialHealth);
  if (_toCountKill) _killCounter->IncreaseEnemiesCounter();
  Spawned(color);
}

void EnemyStackHealth::ForceKill() {
  // A dead enemy was already counted in OnDeath.
  if (_toCountKill && !_isDead) _killCounter->IncreaseKillCounter();
  Disable();
}

void EnemyStackHealth::Revive() {
  _stackController->Init(_itemAmount, _color);
  SwitchCollider(true);
  EnemyBaseHealth::Revive();
}

void EnemyStackHealth::UpdateText() {
  EnemyBaseHealth::UpdateText();
  if (_topArea) _topArea->SetLocalPosition(_stackController->GetTopLocalPosition() + _topAreaOffset);
}

void EnemyStackHealth::OnDamageTaken(int damage) {
  _stackController->PlayHitEffect();
  // A chip stays until its health is used up: at 10 a chip, 21 health left rounds up to 3 chips
  // and 20 gives 2.
  _stackController->UpdateStackAmount(CeilToInt(static_cast<double>(_currentHealth) / _stackItemHealth));
  EnemyBaseHealth::OnDamageTaken(damage);
}

void EnemyStackHealth::OnDeath() {
  EnemyBaseHealth::OnDeath();
  if (_addXpOnDeath) _experienceManager->AddPointsOnEnemyDeath(GetPosition(), _color);
  DiedEvent()(*this);
  _eventManager->RaiseEvent(GameEventType::EnemyKilled);
  SwitchCollider(false);
}

void EnemyStackHealth::EmitDeathParticle() {
  ParticlesManager::Instance().EmitParticleSystem(_particleDeath, GetPosition(), _color);
}

void EnemyStackHealth::SwitchCollider(bool isOn) {
  if (_disableColliderOnDeath && _collider) _collider->SetEnabled(isOn);
}

}  // namespace run
