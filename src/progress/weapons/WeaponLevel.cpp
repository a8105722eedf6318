/*
 * Searches a level's stat additions by weapon and stat, and builds the designers' text from that
 * same list in its stored order.
 */
#include "progress/weapons/WeaponLevel.h"

#include <fmt/core.h>

namespace progress {

bool WeaponLevel::TryGetStatValue(WeaponType weaponType, WeaponStatType statType, float& value) const {
  for (const StatData& stat : AddedStats) {
    if (stat.Weapon != weaponType || stat.Type != statType) continue;
    value = stat.AddedValue;
    return true;
  }
  value = 0;
  return false;
}

std::string WeaponLevel::GetDisplayName() const {
  std::string text = fmt::format("cards {}", CardsRequiredToLvlUp);
  if (IsMilestone) text += ", milestone: " + MilestoneDescription;
  // Names the stat without its weapon, so additions for two weapons read alike.
  for (const StatData& stat : AddedStats) text += fmt::format(", {}: {}", engine::EnumName(stat.Type), stat.AddedValue);
  return text;
}

}  // namespace progress
