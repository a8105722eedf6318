/*
 * Damages the player on contact and, if set so, takes health from its owner in return. Enabling
 * stores the game time, and contact counts only once the delay has passed since then. The damage
 * is a fixed number or is read from the owner's health.
 */
#include "run/enemies/behaviours/DamageToPlayer.h"

#include "run/core/GameClock.h"
#include "run/core/GameEvents.h"
#include "run/enemies/health/EnemyStackHealth.h"

namespace run {

REGISTER(DamageToPlayer)

void DamageToPlayer::OnEnable() { _enableTime = GameClock::CurrentGameTime(); }

bool DamageToPlayer::IsInteractable() const {
  return Owner().IsActive() && GameClock::CurrentGameTime() - _enableTime >= _delayEnableInteraction;
}

void DamageToPlayer::OnInteractWithPlayer() {
  const int damage = GetDamage();
  _playerHealth->TakeDamage(damage);
  if (!_reduceDmgFromHealthOnHit || !_health) return;
  const bool isStarRush = _playerStates->IsStarRushActivated();
  // The owner may lose more than it deals: with chips of 5 and 20 health left, the player can take
  // 5 while a star rush takes all 20. The kill test below has to run before this damage lands.
  const int ownDamage = _reduceAllOwnHealthOnDmg || isStarRush ? _health->CurrentHealth() : damage;
  // Armour takes several touches, of which only the last is a kill.
  if (isStarRush && _health->IsKilledBy(ownDamage)) _eventManager->RaiseEvent(GameEventType::KillWithStarRush);
  _health->TakeDamage(ownDamage);
}

int DamageToPlayer::GetDamage() const {
  if (!_damageAsHealth || !_health) return _damage;
  return _damageAsCurrentHealth ? _health->CurrentHealth() : _health->StackItemHealth();
}

}  // namespace run
