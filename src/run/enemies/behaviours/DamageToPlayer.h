#pragma once

#include "run/core/Player.h"

namespace run {

class EnemyStackHealth;
class IGameEventManager;
class IPlayerStates;

/// Hurts the hero on contact, and may pay for it with its own health. It is harmless for a moment after it appears.
class DamageToPlayer final : public Component, public IInteractable {
 public:
  bool IsInteractable() const override;
  void OnInteractWithPlayer() override;

 private:
  void OnEnable() override;
  int GetDamage() const;

  /// The damage is the health of a chip, or with the next flag all that is left, in place of `_damage`.
  bool _damageAsHealth = true;
  bool _damageAsCurrentHealth = false;
  int _damage = 1;
  /// Empty for a hazard that cannot be hurt.
  Ref<EnemyStackHealth> _health;
  bool _reduceDmgFromHealthOnHit = true;
  bool _reduceAllOwnHealthOnDmg = false;
  float _delayEnableInteraction = 0.5f;
  Lazy<IPlayerHealth> _playerHealth;
  Injected<IPlayerStates> _playerStates;
  Injected<IGameEventManager> _eventManager;

  float _enableTime = -1;

  REFLECT(DamageToPlayer, Component, _damageAsHealth, _damageAsCurrentHealth, _damage, _health,
          _reduceDmgFromHealthOnHit, _reduceAllOwnHealthOnDmg, _delayEnableInteraction, _playerHealth, _playerStates,
          _eventManager)
};

}  // namespace run
