#pragma once

#include "progress/Progress.h"
#include "progress/weapons/WeaponType.h"

namespace progress {

struct StageCardReward {
  WeaponType CardType = WeaponType::None;
  int Amount = 0;

  REFLECT_RECORD(StageCardReward, CardType, Amount)
};

/// How hard a stage is, and what winning it pays.
struct StageMetaData {
  /// The window into which the estimate of the hero's damage per second is moved at the start.
  float MinDps = 0;
  float MaxDps = 0;
  int BossHealth = 0;
  int MoneyReward = 0;
  std::vector<StageCardReward> CardsReward;

  REFLECT_RECORD(StageMetaData, MinDps, MaxDps, BossHealth, MoneyReward, CardsReward)
};

/// A record for each authored stage, and the steps by which they go on for ever.
class StagesMetaDataList final : public DataAsset {
 public:
  static const StagesMetaDataList& GetData();
  /// Counted from 0. A negative index logs an error and gives the first.
  StageMetaData GetStageMetaData(int index) const;
  /// The stages with a row of their own. Those past them take figures that grow by formula.
  int ListedStages() const { return Count(_stagesMetaData); }

 private:
  StageMetaData GenerateLooping(int stagesPastList) const;

  std::vector<StageMetaData> _stagesMetaData;
  float _loopingStartingMinDps = 0;
  float _loopingAddedPerStageMinDps = 0;
  float _loopingStartingMaxDps = 0;
  float _loopingAddedPerStageMaxDps = 0;
  int _loopingStartingBossHealth = 0;
  float _loopingAddedPerStageBossHealth = 0;
  int _loopingStartingMoneyReward = 0;
  float _loopingAddedPerStageMoneyReward = 0;
  std::vector<StageCardReward> _loopingStartingCardsReward;
  float _loopingAddedPerStageCardsReward = 0;

  REFLECT(StagesMetaDataList, DataAsset, _stagesMetaData, _loopingStartingMinDps, _loopingAddedPerStageMinDps,
          _loopingStartingMaxDps, _loopingAddedPerStageMaxDps, _loopingStartingBossHealth,
          _loopingAddedPerStageBossHealth, _loopingStartingMoneyReward, _loopingAddedPerStageMoneyReward,
          _loopingStartingCardsReward, _loopingAddedPerStageCardsReward)
};

}  // namespace progress
