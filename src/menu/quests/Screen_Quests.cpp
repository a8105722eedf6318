/*
 * Fills the two-tab quest screen and pays out finished quests and star chests. A `QuestPeriod` is
 * made whenever progress is needed and answers what is open, finished or claimed, so the screen
 * keeps little more than the current tab and the chest markers. `Focus` is the common path: it
 * picks the tab and then redraws alarms, chests and rows, and opening, switching tabs and claiming
 * a quest all go through it. Both kinds of claim check again with the period, record the claim,
 * show the reward and only then redraw.
 */
#include "menu/quests/Screen_Quests.h"

#include "engine/ui/ScrollView.h"
#include "engine/ui/Ui.h"
#include "foundation/helpers/BetterTimer.h"
#include "foundation/helpers/DateHelpers.h"
#include "foundation/helpers/ResourceHandler.h"
#include "foundation/helpers/TextHelpers.h"
#include "menu/core/AudioEffects.h"
#include "menu/core/Copies.h"
#include "menu/core/Countdown.h"
#include "menu/core/IMainMenu.h"
#include "menu/hub/MilestoneProgressionUI.h"
#include "menu/hub/Popup_Reward.h"
#include "menu/quests/QuestItemUi.h"
#include "menu/quests/QuestPeriod.h"

namespace menu {
namespace {

// The bar is measured against this number, so 40 stars set it to 0.4. The markers are placed by
// the dearest chest instead, and the two line up when that chest costs 100 stars.
constexpr float kStarsOfAFullBar = 100;

struct QuestEvents {
  Signal<const QuestData&> claimed;
};

// A quest is told apart by its counter and its target together, since one counter may carry
// several targets. The result points into `quests`, so it must not outlive that vector.
const QuestData* FindSame(const std::vector<QuestData>& quests, const QuestData& wanted) {
  for (const QuestData& quest : quests) {
    if (quest.QuestKey == wanted.QuestKey && quest.TargetAmount == wanted.TargetAmount) return &quest;
  }
  return nullptr;
}

}  // namespace

REGISTER(Screen_Quests)

Signal<const QuestData&>& Screen_Quests::QuestClaimedEvent() { return Runtime::Slot<QuestEvents>().claimed; }

// Two quests on one counter differ only in the last part of the key, such as `.10` and `.50`.
// Another format would no longer find the flags stored under this one.
std::string Screen_Quests::GetQuestId(FocusTarget period, const QuestData& quest) {
  return fmt::format("quests.{}.{}.{}", EnumName(period), quest.QuestKey, quest.TargetAmount);
}

// An assigned asset wins. Otherwise the choice must be unambiguous: with no asset or with several,
// the period gets null.
QuestPeriod Screen_Quests::Period(FocusTarget period) const {
  if (_quests) return {period, _quests};
  const std::vector<const Quests*>& all = ResourcesHandler<Quests>::GetItems();
  return {period, all.size() == 1 ? all.front() : nullptr};
}

bool Screen_Quests::CanClaimDaily() const { return Period(FocusTarget::Daily).CanClaimAnything(); }
bool Screen_Quests::CanClaimWeekly() const { return Period(FocusTarget::Weekly).CanClaimAnything(); }
int Screen_Quests::GetQuestKeyValue(const std::string& questKey) const {
  return Period(_currentFocus).Counter(questKey);
}
std::vector<QuestData> Screen_Quests::GetQuestData(FocusTarget period) const { return Period(period).OpenQuests(); }

std::vector<Quests::QuestStarsData> Screen_Quests::GetStarsData(FocusTarget period) const {
  const auto chests = Period(period).Chests();
  return {chests.begin(), chests.end()};
}

// The clock is read once, so both sides of the subtraction use the same moment. Before a tab has
// been chosen the result is zero.
TimeSpan Screen_Quests::GetTimeLeftForNextReward() const {
  const DateTime now = DateHelpers::Now();
  if (_currentFocus == FocusTarget::Weekly) return NextMonday(now) - now;
  return _currentFocus == FocusTarget::Daily ? NextMidnight(now) - now : TimeSpan{};
}

void Screen_Quests::Show(const ScreenSettings& settings) {
  // Must come before `Focus`, which recolours this label and would leave the wrong colour to be
  // picked up.
  if (_barNoFocusColor.a <= 0) _barNoFocusColor = _barWeeklyText->Color();
  Focus(settings.Focus);
  _list->SetNormalizedPosition(1);
  if (IsOpen()) return;
  // A full share puts the marker straight on its tab before the screen opens. On an open screen
  // the marker is left to glide there in `OnFrame`.
  SlideFocusMarker(1);
  ProcessNextRewardTime();
  ScreenBaseOf::Show(settings);
}

void Screen_Quests::OnFrame() {
  ProcessNextRewardTime();
  SlideFocusMarker(_barDamping * BetterTimer::DeltaTime());
}

void Screen_Quests::ProcessNextRewardTime() { ShowCountdown(*_refresh, GetTimeLeftForNextReward()); }

// Covers a share of the remaining distance, so repeated calls slow down towards the tab: from 0 to
// 300, a share of 0.5 gives 150, then 225. Within 0.001 it snaps, so that it really arrives.
void Screen_Quests::SlideFocusMarker(float share) {
  const float target = (_currentFocus == FocusTarget::Weekly ? _barWeekly : _barDaily)->AnchoredPosition().x;
  const Vec2 position = _barFocus->AnchoredPosition();
  const float next = Lerp(position.x, target, share);
  _barFocus->SetAnchoredPosition({std::abs(next - target) < 0.001f ? target : next, position.y});
}

void Screen_Quests::Button_Focus(FocusTarget target) {
  Click();
  Focus(target);
  _list->SetNormalizedPosition(1);
}

// Also serves as the full redraw after a quest claim, when it is called with the tab that is
// already current.
void Screen_Quests::Focus(FocusTarget target) {
  const bool isWeekly = target == FocusTarget::Weekly;
  _currentFocus = isWeekly ? FocusTarget::Weekly : FocusTarget::Daily;
  _barDailyText->SetColor(isWeekly ? _barNoFocusColor : _barFocusColor);
  _barWeeklyText->SetColor(isWeekly ? _barFocusColor : _barNoFocusColor);
  if (_barAchievementsText) _barAchievementsText->SetColor(_barNoFocusColor);
  RefreshAlarms();
  QuestPeriod period = Period(_currentFocus);
  SetupStars(period);
  RebuildRows();
}

void Screen_Quests::RebuildRows() {
  ClearCopies(_prefab->Owner());
  const std::vector<QuestData> quests = GetQuestData(_currentFocus);
  for (const QuestData& quest : quests) {
    GameObject& row = AddCopy(_prefab->Owner());
    row.SetName(quest.QuestKey);
    row.Get<QuestItemUi>()->Setup(*this, quest, GetQuestKeyValue(quest.QuestKey));
  }
  _allDone->SetActive(quests.empty());
}

void Screen_Quests::RefreshAlarms() {
  _dailyNewAlarm->SetActive(CanClaimDaily());
  _weeklyNewAlarm->SetActive(CanClaimWeekly());
}

void Screen_Quests::SetupStars(QuestPeriod& period) {
  // Comes before the chests are asked whether they are claimed or claimable.
  period.StoreChestFlags();
  const auto chests = period.Chests();
  _starsBlock->SetActive(!chests.empty());
  _starsAmount->SetText(TextHelpers::NumberToText(period.Stars()));
  _starsSlider->SetValue(static_cast<float>(period.Stars()) / kStarsOfAFullBar);

  // Taken by search, so the chests need no particular order. Chests of 20, 50 and 100 stars get
  // markers at 0.2, 0.5 and 1.
  int highest = 0;
  for (const Quests::QuestStarsData& chest : chests) highest = std::max(highest, chest.Stars);
  ClearCopies(_starsMilestone->Owner());
  _existingMilestones.clear();
  for (int i = 0; i < Count(chests); ++i) {
    GameObject& object = AddCopy(_starsMilestone->Owner());
    object.SetName(fmt::format("Chest{}", i + 1));
    RectTransform::Of(object).PinAt(0,
                                    InverseLerp(0, static_cast<float>(highest), static_cast<float>(chests[i].Stars)));

    MilestoneProgressionUI& marker = *object.Get<MilestoneProgressionUI>();
    marker.Setup(TextHelpers::NumberToText(chests[i].Stars), Owned(this, [this, i] { ClaimStarReward(i); }));
    if (period.IsChestClaimed(i)) {
      marker.SetClaimed();
    } else if (period.CanClaimChest(i)) {
      marker.SetCanClaim();
    } else {
      marker.SetLocked();
    }
    // Each chest adds its marker whatever its state, because `ClaimStarReward` uses the chest's
    // index to find the marker.
    _existingMilestones.emplace_back(&marker);
  }
}

// The index was fixed when the marker was built, so the period is asked again here. The marker is
// switched in place, without rebuilding the chests, and a chest with no rewards is still marked as
// claimed, just without a popup.
void Screen_Quests::ClaimStarReward(int index) {
  QuestPeriod period = Period(_currentFocus);
  if (!period.CanClaimChest(index)) return;
  Click();
  period.MarkChestClaimed(index);
  _existingMilestones[index]->SetClaimed();
  if (const auto& rewards = period.Chests()[index].Rewards; !rewards.empty()) _popupReward->Show(rewards);
  // What the chest held may finish a quest.
  RebuildRows();
  RefreshAlarms();
  RefreshHubBadges();
}

void Screen_Quests::ClaimCheck(const QuestData& quest) {
  // The list is a temporary, so the pointer serves only as a yes or no. `Claim` looks the quest up
  // again because it can also be called directly.
  if (FindSame(GetQuestData(_currentFocus), quest)) Claim(quest);
}

void Screen_Quests::Claim(const QuestData& quest) {
  QuestPeriod period = Period(_currentFocus);
  // This copy is taken before the quest is marked done and lives to the end of the method.
  // `listed` points into it, so the reward and the signal's argument stay valid while `Focus`
  // replaces the rows.
  const std::vector<QuestData> open = GetQuestData(_currentFocus);
  const QuestData* listed = FindSame(open, quest);
  if (!listed || !period.IsFinished(*listed)) return;
  period.MarkDone(*listed);
  // The reward may itself count towards a quest, so the rows are built after it.
  _popupReward->Show(listed->Reward);
  Focus(_currentFocus);
  RefreshHubBadges();
  // Raised last, so listeners find the quest marked done and the tab already redrawn.
  QuestClaimedEvent()(*listed);
}

}  // namespace menu
