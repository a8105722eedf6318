#pragma once

#include "progress/rewards/RewardData.h"

namespace progress {

/// The two login calendars.
class RewardSchedule final : public DataAsset {
 public:
  std::vector<RewardData> Daily;
  std::vector<RewardData> Monthly;

  REFLECT(RewardSchedule, DataAsset, Daily, Monthly)
};

}  // namespace progress
