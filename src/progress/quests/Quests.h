#pragma once

#include "progress/rewards/RewardData.h"

namespace progress {

/// A quest is reached when the counter named `QuestKey` comes to `TargetAmount` within its period.
struct QuestData {
  std::string Title;
  std::string Description;
  int StarAmount = 0;
  RewardData Reward;
  std::string QuestKey;
  int TargetAmount = 0;

  REFLECT_RECORD(QuestData, Title, Description, StarAmount, Reward, QuestKey, TargetAmount)
};

/// The weekly and the lifetime quests.
class Quests final : public DataAsset {
 public:
  /// A milestone of a star bar.
  struct QuestStarsData {
    int Stars = 0;
    std::vector<RewardData> Rewards;

    REFLECT_RECORD(QuestStarsData, Stars, Rewards)
  };

  std::vector<QuestData> Weekly;
  std::vector<QuestStarsData> WeeklyStars;
  std::vector<QuestData> Achievements;

  REFLECT(Quests, DataAsset, Weekly, WeeklyStars, Achievements)
};

/// One day's quests. The sets in `data/dailyquests` take turns in the order of `Day`.
class Quests_Daily final : public DataAsset {
 public:
  static std::vector<const Quests_Daily*> GetAll();
  /// A negative day gives the first set. Null if there are none.
  static const Quests_Daily* Get(int day);

  int Day = 0;
  std::vector<QuestData> Quests;
  std::vector<progress::Quests::QuestStarsData> Stars;

  REFLECT(Quests_Daily, DataAsset, Day, Quests, Stars)
};

}  // namespace progress
