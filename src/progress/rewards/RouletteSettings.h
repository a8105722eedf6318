#pragma once

#include "progress/rewards/RewardData.h"

namespace progress {

/// The wheel's slots, and what a spin costs.
class RouletteSettings final : public DataAsset {
 public:
  /// In gems.
  int Price = 0;
  /// Spins a day that are free, and that a video pays for.
  int FreeAttempts = 0;
  int AdsAttempts = 0;
  std::vector<RewardData> Rewards;

  REFLECT(RouletteSettings, DataAsset, Price, FreeAttempts, AdsAttempts, Rewards)
};

}  // namespace progress
