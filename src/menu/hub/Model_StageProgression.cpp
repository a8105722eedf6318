/*
 * Builds a row of milestone chests for the selected stage and lets the player claim them. Show
 * clears the old chests, makes sure that the stage has a stored record, sets the slider and adds
 * the new chests. A chest's state comes from two sources: the claimed flags stored under the
 * stage's id, and the answer of GameData on whether the goal has been met.
 */
#include "menu/hub/Model_StageProgression.h"

#include <algorithm>

#include "engine/ui/Ui.h"
#include "menu/core/AudioEffects.h"
#include "menu/core/Copies.h"
#include "menu/hub/MilestoneProgressionUI.h"
#include "menu/hub/Popup_Reward.h"
#include "menu/hub/StageList.h"
#include "progress/gamedata/GameData.h"

namespace menu {
namespace {

/// A milestone that was added after the stage was first played has no flag yet.
bool IsClaimed(const StageData& stage, int index) {
  const std::vector<bool> claimed = GameData::GetStagesData().GetOr(stage.Id).Claimed;
  // With two stored flags, the index 2 of a third milestone is past the end and counts as
  // unclaimed.
  return index < Count(claimed) && claimed[index];
}

void StoreClaim(const StageData& stage, int index) {
  StageProgressionData progression = GameData::GetStagesData().GetOr(stage.Id);
  // The flags grow to cover the milestones but never shrink: two flags and three milestones give
  // three flags, the new one false.
  progression.Claimed.resize(std::max(progression.Claimed.size(), stage.Milestones.size()));
  progression.Claimed[index] = true;
  // The change was made on a local record, so nothing is stored before this call.
  GameData::GetStagesData().Set(stage.Id, std::move(progression));
}

}  // namespace

REGISTER(Model_StageProgression)

void Model_StageProgression::Show() {
  ClearCopies(_stageProgressionUI->Owner());
  // The list restarts along with the chests, since ClaimMilestone finds a chest in it by the
  // milestone's index.
  _existingMilestones.clear();
  const StageData* stage = ListedStage(GameData::Stage_Selected());
  if (!stage) return Hide();

  auto& stored = GameData::GetStagesData();
  // A stage without a record gets a rate of 0 and one unclaimed flag for each milestone.
  if (!stored.HasKey(stage->Id)) stored.Set(stage->Id, {0, std::vector<bool>(stage->Milestones.size())});
  _sliderProgression->SetValue(stored[stage->Id].CompletionRate);
  for (int i = 0; i < Count(stage->Milestones); ++i) AddChest(*stage, i);
  ScreenBase::Show();
}

void Model_StageProgression::AddChest(const StageData& stage, int index) {
  auto& chest = *AddCopy(_stageProgressionUI->Owner()).Get<MilestoneProgressionUI>();
  chest.Owner().SetName(fmt::format("Chest{}", index + 1));
  chest.Setup(GetMilestoneDisplayText(stage.Milestones[index]), [this, index] { ClaimMilestone(index); });
  // The claim is tested first, because a claimed milestone still counts as done in
  // CanClaimMilestone.
  if (IsClaimed(stage, index)) {
    chest.SetClaimed();
  } else if (CanClaimMilestone(index)) {
    chest.SetCanClaim();
  } else {
    chest.SetLocked();
  }
  const float reach = 0.4f * RectTransform::Of(Owner()).Width();
  // With a width of 1000 the reach is 400, so a share of 0.5 puts the chest in the middle, at 0.
  const float x = Lerp(-reach, reach, ShareOfRow(index, Count(stage.Milestones)));
  RectTransform::Of(chest.Owner()).SetAnchoredPosition({x, 0});
  _existingMilestones.emplace_back(&chest);
}

std::string Model_StageProgression::GetMilestoneDisplayText(const StageData::StageMilestoneData& milestone) const {
  const auto display =
      std::find_if(_stageMilestoneDisplays.begin(), _stageMilestoneDisplays.end(),
                   [&](const auto& entry) { return entry.AchievementType == milestone.AchievementType; });
  // A type without display settings falls back to its enum name, which goes through the same
  // replacement.
  const std::string pattern = display != _stageMilestoneDisplays.end()
                                  ? display->DisplayText
                                  : std::string(EnumName(milestone.AchievementType));
  std::string text;
  // The pattern is read once, so an X inside a weapon's text stays. "X with Z" with 50 and "Bow"
  // gives "50 with Bow".
  for (const char letter : pattern) {
    text += letter == 'X'   ? std::to_string(milestone.ValueX)
            : letter == 'Y' ? std::to_string(milestone.ValueY)
            : letter == 'Z' ? milestone.WeaponDisplayText
                            : std::string(1, letter);
  }
  return text;
}

bool Model_StageProgression::CanClaimMilestone(int index) const {
  return GameData::IsStageAchievementDone(GameData::Stage_Selected(), index);
}

void Model_StageProgression::ClaimMilestone(int index) {
  const StageData* stage = ListedStage(GameData::Stage_Selected());
  // Checked anew at the click, so a second call for a claimed milestone ends here.
  if (!stage || IsClaimed(*stage, index) || !CanClaimMilestone(index)) return;
  Click();
  // A milestone without rewards skips the popup but is still stored as claimed.
  if (const auto& rewards = stage->Milestones.at(index).Rewards; !rewards.empty()) _popupReward->Show(rewards);
  StoreClaim(*stage, index);
  _existingMilestones[index]->SetClaimed();
  // Raised last, so that listeners find the claim stored and the chest updated.
  MilestoneClaimedEvent(GameData::Stage_Selected(), index);
}

}  // namespace menu
