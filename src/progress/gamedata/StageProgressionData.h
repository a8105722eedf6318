#pragma once

#include "progress/Progress.h"

namespace progress {

/// How far the player has come in one stage.
struct StageProgressionData {
  static std::string StoredName() { return "Corvane.Game.StageProgressionData"; }
  static constexpr bool kNeedsEveryMember = true;

  /// The best share of the stage reached, from 0 to 1.
  float CompletionRate = 0;
  /// One flag for each milestone that the stage had when it was first played.
  std::vector<bool> Claimed;

  REFLECT_RECORD(StageProgressionData, CompletionRate, Claimed)
};

}  // namespace progress
