#pragma once

#include "progress/rewards/RewardData.h"

/// Notes on fields that narrow what an editor offers for them. They have no effect in the game.
namespace progress {

/// For a reward that may be of any type but these.
struct ExcludeRewardTypesAttribute {
  std::vector<RewardType> ExcludedTypes;
};

/// For a reward that may be of these types only.
struct IncludeOnlyRewardTypesAttribute {
  std::vector<RewardType> AllowedTypes;
};

}  // namespace progress
