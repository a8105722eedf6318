#pragma once

#include <string>

#include "run/Run.h"

namespace run {

/// What a spawner tells the shot or zone that it launches.
struct ProjectileSpawnData {
  /// The `SpeedOverride` that stands for the weapon's own speed.
  static constexpr float kWeaponSpeed = -1;

  Vec3 StartPos{0};
  Vec3 TargetPos{0};
  Vec3 Direction{0};
  float SpeedOverride = 0;
  /// The multiplying gate that made it, if any.
  std::string ExcludedGateId{};
};

/// Anything that the projectile manager ticks: a shot or a damage zone.
class IProjectile {
 public:
  virtual ~IProjectile() = default;
  virtual void UpdateBehaviour(float currentTime) = 0;
  /// It may linger before it goes. Asking one that is already ending does nothing.
  virtual void RequestDisable() = 0;
  virtual void RequestDisableImmediatly() = 0;
  /// Gives its object back to the pool.
  virtual void ApplyDisable() = 0;
};

}  // namespace run
