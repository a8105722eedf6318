/*
 * Turns the record of a finished run into rewards, a headline and stars. Show first rejects a
 * record with nothing to pay, then draws the rewards once and passes that one list to the rows,
 * which both show and claim it. The pending record is cleared after the last use of it here.
 */
#include "menu/hub/Popup_StageSummary.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/helpers/BetterRandom.h"
#include "foundation/helpers/ResourceHandler.h"
#include "menu/hub/Popup_Reward.h"
#include "menu/hub/RewardRows.h"
#include "menu/hub/StageList.h"

namespace menu {
namespace {

// One factor scales both the odds and the amounts. With a first-clear factor of 2 and a level
// factor of 0.5, a first clear of stage 3 gives 2 * 1.5 = 3. An optional reward of weight 20 is
// then drawn at 0.6, and 50 coins become 150. Stage 0 skips the level factor, which would
// otherwise make everything zero.
std::vector<RewardData> DrawRewards(const Stages& table, const GameData::PendingStageCompletedData& run) {
  const float factor = (run.FirstClear ? table.FirstClearFactor : 1) *
                       (run.Stage >= 1 ? table.GameplayLevelFactor * static_cast<float>(run.Stage) : 1);
  std::vector<RewardData> rewards = table.GameplayRewards;
  for (const Stages::WeightedReward& optional : table.GameplayOptoinalRewrads) {
    if (BetterRandom::Chance(factor * optional.Weight / 100)) rewards.push_back(optional.Reward);
  }
  for (RewardData& reward : rewards) {
    // Gear and other kinds keep their listed amount; for them the factor only affects the odds.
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
  LightStars(pending);
  _scrollView->Fill(DrawRewards(*tables[0], pending),
                    [this](GameObject& row, const RewardData& reward) { _popupReward->Claim(row, reward); });
  ScreenBaseOf::Show(pending);
  GameData::SetStage_Pending({});
}

// Stars stand for the stage's milestones, those of earlier runs first, then this run's in its own brighter gold.
void Popup_StageSummary::LightStars(const GameData::PendingStageCompletedData& pending) {
  const StageData* stage = ListedStage(pending.Stage);
  const int milestones = stage ? Count(stage->Milestones) : 0;
  int reached = 0;
  int reachedNow = 0;
  for (int i = 0; i < milestones; ++i) {
    // A milestone must be recorded as done to count at all, so this run's share can never exceed
    // the total.
    if (!GameData::IsStageAchievementDone(pending.Stage, i)) continue;
    ++reached;
    reachedNow += std::find(pending.ReachedMilestones.begin(), pending.ReachedMilestones.end(), i) !=
                  pending.ReachedMilestones.end();
  }
  const int stars = Count(_stars);
  // Integer division rounds down. With 6 milestones and 3 stars, 4 reached light 2 stars; if 2 of
  // those are from this run, 1 star is earlier and 1 is new. A stage without milestones lights
  // every star as this run's.
  const int lit = milestones > 0 ? reached * stars / milestones : stars;
  const int earlier = milestones > 0 ? lit - reachedNow * stars / milestones : 0;
  for (int i = 0; i < stars; ++i) {
    _stars[i]->SetActive(i < lit);
    if (auto* image = _stars[i]->Get<Image>()) image->SetSprite(i < earlier ? _earlierStar : _thisRunStar);
  }
}

}  // namespace menu
