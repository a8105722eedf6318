#pragma once

#include <string>

#include "progress/weapons/WeaponType.h"

namespace progress {

struct WeaponLevelStats {
  int AddedDamage = 0;
  float AddedCooldown = 0;
  int AddedAmount = 0;
  int AddedPenetration = 0;
  float AddedProjectileSize = 0;
  float AddedProjectileSpeed = 0;
  int AddedAoeDamage = 0;
  int AddedAoeDuration = 0;
  float AddedAoeSize = 0;

  /// Leaves out what is zero.
  std::string GetStatsDisplayString() const;
};

/// A level that is bought for a price, where `WeaponLevel` takes cards.
struct WeaponLevelData {
  int Price = 0;
  WeaponLevelStats Stats{};
  bool ToChangeOtherWeaponStats = false;
  WeaponType OtherWeaponType = WeaponType::None;
  WeaponLevelStats OtherWeaponStats{};
  bool IsMilestone = false;
  std::string MilestoneDescription{};

  /// A one-line summary for designers.
  std::string GetDisplayName() const;
};

}  // namespace progress
