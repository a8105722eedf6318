#pragma once

#include "engine/audio/Sound.h"
#include "progress/rewards/RewardData.h"
#include "progress/stages/StageAchievementType.h"

namespace progress {

/// A stage as the menu shows it.
struct StageData {
  struct StageMilestoneData {
    StageAchievementType AchievementType = StageAchievementType::None;
    int ValueX = 0;
    int ValueY = 0;
    /// For `CompleteWithWeapon`: the name of the `WeaponType`, and the name that the player knows.
    std::string WeaponKey;
    std::string WeaponDisplayText;
    std::vector<RewardData> Rewards;

    REFLECT_RECORD(StageMilestoneData, AchievementType, ValueX, ValueY, WeaponKey, WeaponDisplayText, Rewards)
  };

  /// The key of its saved progress, so it never changes.
  std::string Id;
  std::string Title;
  const Sprite* Icon = nullptr;
  const Sound* Audio = nullptr;
  std::vector<StageMilestoneData> Milestones;
  /// Only marks it so in the hub.
  bool IsHardLevel = false;

  REFLECT_RECORD(StageData, Id, Title, Icon, Audio, Milestones, IsHardLevel)
};

/// The list of stages, and what the summary after a run pays.
class Stages final : public DataAsset {
 public:
  struct WeightedReward {
    /// The chance in percent, before the factors.
    float Weight = 0;
    RewardData Reward;

    REFLECT_RECORD(WeightedReward, Weight, Reward)
  };

  std::vector<RewardData> GameplayRewards;
  std::vector<WeightedReward> GameplayOptoinalRewrads;
  /// Past the first stage, rewards are multiplied by this and by the stage's index.
  float GameplayLevelFactor = 1;
  float FirstClearFactor = 1;
  std::vector<StageData> StagesInformation;

  REFLECT(Stages, DataAsset, GameplayRewards, GameplayOptoinalRewrads, GameplayLevelFactor, FirstClearFactor,
          StagesInformation)
};

/// Empty unless the game has exactly one table of stages.
const std::vector<StageData>& ListedStages();
/// Null for an index outside the list.
const StageData* ListedStage(int index);

}  // namespace progress
