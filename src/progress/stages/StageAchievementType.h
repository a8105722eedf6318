/*
 * Names the kinds of goal that a milestone can have.
 */
#pragma once

#include "progress/Progress.h"

namespace progress {

/// The goals that a stage's milestones can set.
enum class StageAchievementType {
  // The numbers are explicit and leave gaps, so a new goal can take a free one without shifting
  // the others.
  None = 0,
  KillXPercent = 2,
  CompleteWithoutHit = 5,
  CompleteWithWeapon = 7,
  ReachXProjectileAmount = 8,
  UpgradeXAmount = 10,
  UseSuperWeaponXTimes = 15,
  ReachXCombo = 20,
  ReachXComboYTimes = 22,
  EarnXCoins = 25,
};
REFLECT_ENUM(StageAchievementType, None, KillXPercent, CompleteWithoutHit, CompleteWithWeapon, ReachXProjectileAmount,
             UpgradeXAmount, UseSuperWeaponXTimes, ReachXCombo, ReachXComboYTimes, EarnXCoins)

}  // namespace progress
