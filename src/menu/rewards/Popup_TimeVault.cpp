/*
 * Draws the vault's limits, hourly rates, timer and pending rewards, and pays them out. `Show`,
 * `OnFrame` and `Button_Claim` each make their own `TimeVault` and read the state from it; the
 * popup itself keeps only the texts of the pending rows. `Show` fills in what stays fixed while
 * the popup is open, then runs the same two refresh steps that `OnFrame` repeats.
 */
#include "menu/rewards/Popup_TimeVault.h"

#include "engine/ui/ScrollView.h"
#include "engine/ui/Ui.h"
#include "foundation/helpers/DateHelpers.h"
#include "foundation/helpers/TextHelpers.h"
#include "menu/core/AudioEffects.h"
#include "menu/core/Copies.h"
#include "menu/core/RVButton.h"
#include "menu/hub/Popup_Reward.h"
#include "menu/hub/RewardRows.h"
#include "menu/rewards/TimeVault.h"
#include "progress/gear/GeneratorData.h"

namespace menu {
namespace {

constexpr int kRowsPerLine = 5;

/// Returns the new row's text.
Text& AddRow(const GameObject& original, const Sprite* icon) {
  GameObject& row = AddCopy(original);
  // Only the direct children are searched, so an image on the row itself keeps its sprite. Without
  // an icon the image is switched off.
  for (GameObject* child : row.Children()) {
    if (Image* image = child->Get<Image>()) {
      image->SetSprite(icon);
      image->SetEnabled(icon != nullptr);
    }
  }
  return *row.GetInChildren<Text>();
}

// Gear is looked up first, then the chance rewards, where the last entry with this id decides. An
// unknown id gives null, and its row then shows no image.
const Sprite* ChanceIcon(const TimeVaultSettings& settings, const std::string& id) {
  if (const GeneratorData* gear = GeneratorData::GetItem(id)) return gear->Icon;
  const Sprite* icon = nullptr;
  for (const TimeVaultSettings::ChanceReward& entry : settings.ChanceRewardsPerHour) {
    if (entry.Reward.Id == id) icon = IconOf(entry.Reward);
  }
  return icon;
}

}  // namespace

REGISTER(Popup_TimeVault)

TimeSpan Popup_TimeVault::GetTimeSinceLastClaim() const { return TimeVault().Elapsed(); }
bool Popup_TimeVault::CanClaim() const { return TimeVault().CanClaim(); }
bool Popup_TimeVault::HasReachedMax() const { return TimeVault().HasReachedMax(); }

void Popup_TimeVault::Show() {
  const TimeVault vault;
  const TimeVaultSettings* settings = vault.Settings();
  if (!settings) return;
  _minTime->SetText(TextHelpers::NumberToText(settings->MinMinutes) + "M");
  // The cast keeps the fraction: 90 minutes become 1.5 hours, where whole numbers would give 1.
  _maxTime->SetText(TextHelpers::NumberToText(static_cast<float>(settings->MaxMinutes) / 60, 2) + "H");

  ClearCopies(*_ratesItem);
  for (const RewardData& entry : vault.Guaranteed()) {
    const float rate = vault.HourlyRate(entry);
    Text& text = AddRow(*_ratesItem, IconOf(entry));
    text.SetText(TextHelpers::NumberToText(rate, 2) + " / H");
    text.SetEnabled(rate > 0);
  }
  // The refresh below only adds or updates rows, so those of an earlier opening have to go first.
  ClearPending();
  RefreshTimer(vault);
  RefreshPendingRewards(vault);
  _scrollView->Owner().Get<ScrollView>()->SetNormalizedPosition(1);
  ScreenBase::Show();
}

void Popup_TimeVault::OnFrame() {
  const TimeVault vault;
  RefreshTimer(vault);
  RefreshPendingRewards(vault);
}

// Needs a vault with settings once the full case is past; `Show` returns early without them.
void Popup_TimeVault::RefreshTimer(const TimeVault& vault) {
  if (vault.HasReachedMax()) {
    _currentTime->SetText("MAX");
    _timerProgression->SetValue(1);
    return;
  }
  _currentTime->SetText(
      DateHelpers::SecondsToFullTimeString(static_cast<float>(FloorToInt(vault.Elapsed().TotalSeconds())), false));
  // 30 of 120 minutes give 0.25. The clamp holds the bar at zero while the elapsed time is
  // negative.
  _timerProgression->SetValue(
      Clamp01(static_cast<float>(vault.Elapsed().TotalMinutes() / vault.Settings()->MaxMinutes)));
}

void Popup_TimeVault::RefreshPendingRewards(const TimeVault& vault) {
  const bool canClaim = vault.CanClaim();
  _whileFilling->SetActive(!canClaim);
  _whenReady->SetActive(canClaim);
  _claimButton->SetInteractable(canClaim);
  if (_doubleClaimButton) _doubleClaimButton->OverrideInactive(!canClaim);
  // The list is only folded to no height; its rows are neither built nor removed.
  if (!canClaim) return SetPendingRows(0);

  for (const RewardData& entry : vault.Guaranteed()) {
    ShowPending(entry.Id, IconOf(entry), vault.Accrued(entry), vault.HourlyRate(entry) > 0);
  }
  // Comes before `Rolled` is read, so the rows reflect this check in the same frame.
  vault.CheckForChanceRewards();
  for (const auto& [id, count] : vault.Rolled()) ShowPending(id, ChanceIcon(*vault.Settings(), id), count, true);
  SetPendingRows(_rewards.Count());
}

void Popup_TimeVault::ShowPending(const std::string& id, const Sprite* icon, int amount, bool isEarning) {
  // A new id gets an empty entry here, which the next line fills with a new row. Later calls
  // change only the text, so the icon is the one given first.
  Ref<Text>& text = _rewards[id];
  if (!text) text = &AddRow(*_rewardsItem, icon);
  text->SetText(TextHelpers::NumberToText(amount));
  text->SetEnabled(isEarning);
}

// Both go together: a text kept without its row would stop `ShowPending` from building a new one.
void Popup_TimeVault::ClearPending() {
  _rewards.Clear();
  ClearCopies(*_rewardsItem);
}

void Popup_TimeVault::SetPendingRows(int rows) {
  // Rounds up, so 5 rows take one line and 6 take two. Beyond the last listed height that height
  // is kept, and an empty list of heights gives 0.
  const int lines = std::min((rows + kRowsPerLine - 1) / kRowsPerLine, Count(_scaleForLines));
  _scrollView->SetHeight(lines > 0 ? _scaleForLines[lines - 1] : 0);
}

void Popup_TimeVault::Button_Claim() {
  TimeVault vault;
  // Collected before the vault is emptied, since the claim pays out what it holds. If nothing
  // comes out, the vault is left as it was and the popup stays open.
  const std::vector<RewardData> rewards = vault.GenerateRewards(false);
  if (rewards.empty()) return;
  vault.Empty();
  Click();
  Hide();
  _popupReward->Show(rewards);
}

}  // namespace menu
