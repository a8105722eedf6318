#pragma once

#include <limits>
#include <optional>

#include "foundation/publisher/Marlinth.h"
#include "run/Run.h"

/// What the publisher may tune about the screens of a run. Stages count from 0.
namespace run {

/// A record that is fetched at its first use and then kept.
template <class Record>
class RemoteConfig {
 public:
  const Record& operator*() {
    if (!_record) _record = Marlinth::GetRemoteConfig<Record>();
    return *_record;
  }
  const Record* operator->() { return &**this; }

 private:
  std::optional<Record> _record;
};

/// These two name the first stage and experience level of an offer, and the levels from one offer to the next. A
/// frequency of 0 offers it once and -1 at every level. Any whole number is taken: a grace period past every stage or
/// level switches the offer off, and a negative one offers it from the start.
struct RandomUpgradesClaimAllConfig {
  int stageGracePeriod = 2;
  int xpLevelGracePeriod = 4;
  int frequency = 4;

  REFLECT_RECORD(RandomUpgradesClaimAllConfig, stageGracePeriod, xpLevelGracePeriod, frequency)
};

struct RandomUpgradesPowerfulUpgradesConfig {
  int stageGracePeriod = 3;
  int xpLevelGracePeriod = 5;
  int frequency = 4;

  REFLECT_RECORD(RandomUpgradesPowerfulUpgradesConfig, stageGracePeriod, xpLevelGracePeriod, frequency)
};

/// `stage` is the highest that is unlocked, and `level` the one that is being offered.
template <class Config>
bool ToShowConfigFeature(const Config& config, int stage, int level) {
  if (stage < config.stageGracePeriod || level < config.xpLevelGracePeriod) return false;
  const std::int64_t levelsPast = std::int64_t{level} - config.xpLevelGracePeriod;
  return config.frequency == 0 ? levelsPast == 0 : levelsPast % config.frequency == 0;
}

struct EndScreenRewardMultiplierConfig {
  int stageGracePeriod = 1;
  float multiplier = 1.5f;

  /// A factor that is not a number, infinite or negative would corrupt the balances; any other is taken, and a
  /// product past the integer range saturates.
  static void HoldToRanges(RemoteRanges<EndScreenRewardMultiplierConfig>& ranges) {
    ranges.Hold(&EndScreenRewardMultiplierConfig::multiplier, 0.f, std::numeric_limits<float>::max());
  }

  REFLECT_RECORD(EndScreenRewardMultiplierConfig, stageGracePeriod, multiplier)
};

/// Where interstitials go, and from which stage, this one counted from 1.
struct FSInEndScreenConfig {
  bool ShowAtStartOfEndScreen = true;
  bool ShowAfterEndScreen = false;

  REFLECT_RECORD(FSInEndScreenConfig, ShowAtStartOfEndScreen, ShowAfterEndScreen)
};

struct FSInStageConfig {
  int GracePeriod = 4;

  REFLECT_RECORD(FSInStageConfig, GracePeriod)
};

}  // namespace run
