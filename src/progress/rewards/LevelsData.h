#pragma once

#include "progress/rewards/RewardData.h"

namespace progress {

/// The player's experience curve, and what each new level pays.
class LevelsData final : public DataAsset {
 public:
  struct LevelRewardData {
    std::vector<RewardData> Rewards;

    REFLECT_RECORD(LevelRewardData, Rewards)
  };

  /// Level n costs ((n - 1) / factor) ^ rate.
  float LevelScalingFactor = 0.05f;
  float ExperienceGrowthRate = 0.8f;
  /// For levels past the list; its currency amounts grow with the multiplier.
  LevelRewardData DefaultReward;
  float DefaultRewardMultiplier = 1;
  /// The first is for reaching level 2.
  std::vector<LevelRewardData> LevelsRewards;

  REFLECT(LevelsData, DataAsset, LevelScalingFactor, ExperienceGrowthRate, DefaultReward, DefaultRewardMultiplier,
          LevelsRewards)
};

}  // namespace progress
