#pragma once

#include "progress/weapons/Stats.h"

namespace progress {

struct Damage {
  int Value = 0;
  float CritChance = 0;
  float CritMultiple = 0;
  UnitStateEffectData StateEffect{};
};

/// What a projectile copies when it is launched.
struct ProjectileDamage {
  progress::Damage Damage{};
  /// Distance per tick of the game clock.
  float Speed = 0;
  /// The projectile ends after this many hits.
  int MaxHealth = 0;
  /// A radius.
  float ColliderSize = 0;
  float Duration = 0;
  int AoEAmountToSpawnOnHit = 0;
  int ProjectileAmountToSpawnOnHit = 0;
};

/// What a damage zone copies when it appears.
struct AoeDamage {
  progress::Damage Damage{};
  float Radius = 0;
  float Duration = 0;
  int AoEAmountToSpawn = 0;
  int ProjectileAmountToSpawn = 0;
};

}  // namespace progress
