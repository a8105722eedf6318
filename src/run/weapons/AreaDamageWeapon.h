#pragma once

#include "run/core/Weapon.h"
#include "run/weapons/TargetFinder.h"

namespace run {

/// Drops damage zones of its own type on enemies, all at once.
class AreaDamageWeapon final : public Weapon {
  void PerformAttack() override;

  /// The attack lasts as long as its zones.
  bool _startCooldownAfterProjectileEnd = true;
  TargetFinder _targeting;

  REFLECT(AreaDamageWeapon, Weapon, _startCooldownAfterProjectileEnd, _targeting)
};

}  // namespace run
