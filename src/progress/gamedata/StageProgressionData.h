#pragma once

#include "foundation/prefs/StoredJson.h"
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

  /// A damaged flag is taken from the same milestone's.
  static std::optional<Json> Mend(const Json& json, const Json* good) {
    std::optional<Json> mended = Stored<StageProgressionData>::MendMembers(json, good);
    const Json* claimed = json.IsMap() ? json.Find("Claimed") : nullptr;
    if (mended && mended->IsMap() && claimed) {
      const Json* goodClaimed = good && good->IsMap() ? good->Find("Claimed") : nullptr;
      if (auto flags = Stored<std::vector<bool>>::MendByPlace(*claimed, goodClaimed)) mended->Set("Claimed", *flags);
    }
    return mended;
  }
};

}  // namespace progress
