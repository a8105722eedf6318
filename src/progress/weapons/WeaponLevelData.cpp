/*
 * Puts a priced level into one line of text. Each stat brings its own leading comma, so the stat
 * text can follow the price directly and is empty when nothing is added.
 */
#include "progress/weapons/WeaponLevelData.h"

#include <fmt/core.h>

namespace progress {

std::string WeaponLevelStats::GetStatsDisplayString() const {
  std::string text;
  const auto append = [&](const char* label, auto value) {
    // Negative values are kept: a cooldown of -0.5 gives ", cd -0.5", and that label has no plus
    // sign.
    if (value != 0) text += fmt::format(", {}{}", label, value);
  };
  append("dmg +", AddedDamage);
  append("pntr +", AddedPenetration);
  append("amount +", AddedAmount);
  append("size +", AddedProjectileSize);
  append("cd ", AddedCooldown);
  append("speed +", AddedProjectileSpeed);
  append("aoe dmg +", AddedAoeDamage);
  append("aoe size +", AddedAoeSize);
  append("aoe t +", AddedAoeDuration);
  return text;
}

std::string WeaponLevelData::GetDisplayName() const {
  std::string text = fmt::format("price {}{}", Price, Stats.GetStatsDisplayString());
  if (ToChangeOtherWeaponStats) text += " othr stats: " + OtherWeaponStats.GetStatsDisplayString();
  if (IsMilestone) text += ", milestone: " + MilestoneDescription;
  return text;
}

}  // namespace progress
