/*
 * Sets up a run whose coin and level-up numbers are fixed, so that tests can expect exact sums,
 * and reads two results back from a running game.
 */
#pragma once

#include "engine/ui/Ui.h"
#include "run/core/RunState.h"
#include "support/Run.h"

namespace support {

/// A run whose first stage is worth 250 coins, and which no level-up interrupts.
inline Run::Setup QuietRun(std::string sections = "{}") {
  // The initial and the maximum threshold are both 5000 points, so a few kills stay far below it.
  return {
      .sections = std::move(sections),
      .content = {{"data/run/ExperienceSettings",
                   R"({"type": "GameExperienceSettings", "_initialPointsToLvlUp": 5000, "_maxPointsToLvlUp": 5000})"},
                  {"data/StagesMetaDataList", R"({"type": "StagesMetaDataList", "_stagesMetaData": [
                         {"MinDps": 18, "MaxDps": 20, "BossHealth": 1000, "MoneyReward": 250}]})"}}};
}

inline int GainedCoins(const Run& game) { return game.Service<run::IRewardsInventory>().GetGainedMoney(); }

inline float BarShare(const Run& game, std::string_view path) {
  return game.Find<engine::Slider>(path).NormalizedValue();
}

}  // namespace support
