#pragma once

#include <string>
#include <vector>

#include "progress/weapons/Stats.h"

namespace progress {

/// One entry of a weapon's level table. Levels count from 0, and a weapon at level L has the stats of entries 0 to L.
struct WeaponLevel {
  /// What it costs to leave this level.
  int CardsRequiredToLvlUp = 0;
  bool IsMilestone = false;
  std::string MilestoneDescription{};
  /// What leaving this level adds to the estimate of damage per second.
  float DpsAddition = 0;
  std::vector<StatData> AddedStats{};

  /// The first addition to that stat of that weapon; 0 and false without one.
  bool TryGetStatValue(WeaponType weaponType, WeaponStatType statType, float& value) const;
  /// A one-line summary for designers.
  std::string GetDisplayName() const;

  REFLECT_RECORD(WeaponLevel, CardsRequiredToLvlUp, IsMilestone, MilestoneDescription, DpsAddition, AddedStats)
};

}  // namespace progress
