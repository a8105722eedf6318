#pragma once

#include "progress/rewards/RewardData.h"

namespace progress {

/// The monthly pass: one reward for each level on each track.
class PassSettings final : public DataAsset {
 public:
  int PointsPerLevel = 0;
  std::vector<RewardData> FreeRewards;
  std::vector<RewardData> GoldRewards;

  REFLECT(PassSettings, DataAsset, PointsPerLevel, FreeRewards, GoldRewards)
};

}  // namespace progress
