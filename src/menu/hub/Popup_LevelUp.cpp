/*
 * Looks up what an account level pays, then has Popup_Reward grant each reward as its row is made.
 * The popup opens last, and only if there was something to pay.
 */
#include "menu/hub/Popup_LevelUp.h"

#include "engine/ui/Text.h"
#include "foundation/helpers/ResourceHandler.h"
#include "foundation/helpers/TextHelpers.h"
#include "menu/hub/Popup_Reward.h"
#include "menu/hub/RewardRows.h"
#include "progress/rewards/LevelsData.h"

namespace menu {
namespace {

std::vector<RewardData> RewardsOf(int level) {
  const LevelsData* table = ResourceHandler<LevelsData>::GetItem();
  if (level < 1 || !table || table->LevelsRewards.empty()) return {};
  // The table starts at level 2, which reads entry 0. A level with no entry, or an empty one,
  // falls back to the default reward.
  const int index = level - 2;
  if (index >= 0 && index < Count(table->LevelsRewards) && !table->LevelsRewards[index].Rewards.empty()) {
    return table->LevelsRewards[index].Rewards;
  }
  std::vector<RewardData> rewards = table->DefaultReward.Rewards;
  for (RewardData& reward : rewards) {
    if (reward.Type != RewardType::Currency || index < 1) continue;
    const auto listed = static_cast<float>(reward.Amount);
    const float growth = table->DefaultRewardMultiplier * listed - listed;
    // Growth is linear, not compound. With a multiplier of 1.5, a listed 100 at level 5 has index
    // 3 and pays 100 + 50 * 3 = 250.
    reward.Amount = FloorToInt(listed + growth * static_cast<float>(index));
  }
  return rewards;
}

}  // namespace

REGISTER(Popup_LevelUp)

void Popup_LevelUp::Show(const int& level) {
  const std::vector<RewardData> rewards = RewardsOf(level);
  if (rewards.empty()) return;
  _levelText->SetText(TextHelpers::NumberToText(level));
  _scrollView->Fill(rewards, [this](GameObject& row, const RewardData& reward) { _popupReward->Claim(row, reward); });
  ScreenBaseOf::Show(level);
}

}  // namespace menu
