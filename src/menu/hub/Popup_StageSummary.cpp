#include "menu/hub/Popup_StageSummary.h"

#include "engine/ui/Text.h"
#include "foundation/helpers/BetterRandom.h"
#include "foundation/helpers/ResourceHandler.h"
#include "menu/hub/Popup_Reward.h"
#include "menu/hub/RewardRows.h"
#include "menu/hub/StageList.h"

namespace menu {
namespace {

std::vector<RewardData> DrawRewards(const Stages& table, const GameData::PendingStageCompletedData& run) {
  const float factor = (run.FirstClear ? table.FirstClearFactor : 1) *
                       (run.Stage >= 1 ? table.GameplayLevelFactor * static_cast<float>(run.Stage) : 1);
  std::vector<RewardData> rewards = table.GameplayRewards;
  for (const Stages::WeightedReward& optional : table.GameplayOptoinalRewrads) {
    if (BetterRandom::Chance(factor * optional.Weight / 100)) rewards.push_back(optional.Reward);
  }
  for (RewardData& reward : rewards) {
    if (reward.Type != RewardType::Currency && reward.Type != RewardType::Exp) continue;
    reward.Amount = FloorToInt(factor * static_cast<float>(reward.Amount));
  }
  return rewards;
}

}  // namespace

REGISTER(Popup_StageSummary)

void Popup_StageSummary::Show(const GameData::PendingStageCompletedData& pending) {
  const auto& tables = ResourcesHandler<Stages>::GetItems();
  if (!pending.IsWaiting || pending.Stage < 0 || tables.empty()) return;
  _title->SetText(fmt::format("STAGE {}", SaturatingAdd(pending.Stage, 1)));
  _outcome->SetText(pending.FirstClear ? "First clear!" : pending.IsWin ? "Cleared!" : "Good try!");
  LightStars(pending.Stage);
  _scrollView->Fill(DrawRewards(*tables[0], pending),
                    [this](GameObject& row, const RewardData& reward) { _popupReward->Claim(row, reward); });
  ScreenBaseOf::Show(pending);
  GameData::SetStage_Pending({});
}

void Popup_StageSummary::LightStars(int stageIndex) {
  const StageData* stage = ListedStage(stageIndex);
  const int milestones = stage ? Count(stage->Milestones) : 0;
  int reached = 0;
  for (int i = 0; i < milestones; ++i) reached += GameData::IsStageAchievementDone(stageIndex, i);
  const int lit = milestones > 0 ? reached * Count(_stars) / milestones : Count(_stars);
  for (int i = 0; i < Count(_stars); ++i) _stars[i]->SetActive(i < lit);
}

}  // namespace menu
