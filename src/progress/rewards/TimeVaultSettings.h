#pragma once

#include "progress/rewards/RewardData.h"

namespace progress {

/// What the vault gathers while the player is away.
class TimeVaultSettings final : public DataAsset {
 public:
  struct ChanceReward {
    RewardData Reward;
    /// In percent, rolled each hour.
    int Chance = 0;

    REFLECT_RECORD(ChanceReward, Reward, Chance)
  };

  /// It can be claimed after the first, and is full after the second.
  int MinMinutes = 0;
  int MaxMinutes = 0;
  std::vector<RewardData> GuaranteedRewardsPerHour;
  std::vector<ChanceReward> ChanceRewardsPerHour;
  /// How the amounts grow with the player's level and stage.
  float LevelModifier = 0;
  float StageModifier = 0;

  REFLECT(TimeVaultSettings, DataAsset, MinMinutes, MaxMinutes, GuaranteedRewardsPerHour, ChanceRewardsPerHour,
          LevelModifier, StageModifier)
};

}  // namespace progress
