#pragma once

#include "run/weapons/ProjectileBasedWeapon.h"
#include "run/weapons/TargetFinder.h"

namespace run {

/// Sweeps its fan with the first half of an attack, and comes back between those lines with the second.
class ProjectilePingPongSpreadWeapon final : public ProjectileBasedWeapon {
  Shot CalcProjectileParams(int index, int amountToShot) override;
  std::optional<float> GetDelayBetweenProjectiles(int index, int amountToShot) const override;

  float _delayBeforeDirectionChange = 0.1f;
  float _secondBurstSpreadRangeMultiple = 0.5f;

  REFLECT(ProjectilePingPongSpreadWeapon, ProjectileBasedWeapon, _delayBeforeDirectionChange,
          _secondBurstSpreadRangeMultiple)
};

/// Fires to the right and to the left in turn. A lone projectile still goes forward.
class ProjectileSideSwitcherWeapon final : public ProjectileBasedWeapon {
  void OnCreate() override { _isRightSide = _startRightSide; }
  void PerformAttack() override;
  Shot CalcProjectileParams(int index, int amountToShot) override;
  void SpawnSingleProjectile(const Shot& shot) override;

  bool _startRightSide = true;
  bool _resetSideEachAttack = true;
  bool _isRightSide = true;

  REFLECT(ProjectileSideSwitcherWeapon, ProjectileBasedWeapon, _startRightSide, _resetSideEachAttack)
};

/// Gives each projectile an enemy to go for, and no direction.
class ProjectileTargetedWeapon final : public ProjectileBasedWeapon {
  void PerformAttack() override;
  Shot CalcSingleProjectile() override;
  Shot CalcProjectileParams(int, int) override { return CalcSingleProjectile(); }

  TargetFinder _targeting;

  REFLECT(ProjectileTargetedWeapon, ProjectileBasedWeapon, _targeting)
};

}  // namespace run
