/*
 * Runs the login calendars on two values kept in `GameData` for each: the index of the next day
 * and the time of the last claim. The base class builds the entries, decides whether one can be
 * claimed and counts down to the next, while the two popups supply length, rewards, storage and
 * their special entries. `OnClaim` moves both values on and then calls `Show` again, so the
 * entries are always drawn from the stored state. Each popup asks the other only whether it can
 * claim, for the alarm marks.
 */
#include "menu/rewards/LoginCalendars.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/helpers/DateHelpers.h"
#include "foundation/helpers/ResourceHandler.h"
#include "menu/core/AudioEffects.h"
#include "menu/core/Copies.h"
#include "menu/core/Countdown.h"
#include "menu/core/IMainMenu.h"
#include "menu/hub/Popup_Reward.h"
#include "menu/hub/RewardItemUi.h"
#include "menu/hub/RewardRows.h"
#include "progress/gamedata/GameData.h"
#include "progress/rewards/RewardSchedule.h"

namespace menu {

REGISTER(Popup_DailyReward)
REGISTER(Popup_MonthlyReward)

void LoginCalendar::Show() {
  // Done ahead of the schedule check, so the alarms are updated even if the calendar does not
  // open.
  RefreshAlarms();
  const RewardSchedule* schedule = ResourceHandler<RewardSchedule>::GetItem();
  if (!schedule || Count(RewardsOf(*schedule)) != Length()) return;
  _rewardsData = RewardsOf(*schedule);

  ClearCopies(_dayPrefab->Owner());
  for (int day = 0; day < Length(); ++day) {
    RewardItemUi& entry = CreateEntry(day);
    const RewardData& reward = _rewardsData[day];
    entry.Setup(day, IconOf(reward), reward.Amount, Owned(this, [this](int clicked) { OnClaim(clicked); }));
    ProcessPrefab(day, entry);
    entry.Owner().SetActive(true);
  }
  RefreshCountdown();
  ScreenBase::Show();
}

RewardItemUi& LoginCalendar::CreateEntry(int day) {
  RewardItemUi& entry = Instantiate(*_dayPrefab, _dayPrefab->Owner().Parent());
  entry.Owner().SetName(fmt::format("Day{}", day + 1));
  return entry;
}

void LoginCalendar::SetAlarms(bool daily, bool monthly) {
  _dailyNewAlarm->SetActive(daily);
  _monthlyNewAlarm->SetActive(monthly);
}

// Calendar dates are compared, not hours passed: after a claim at 23:50 the next one is possible
// ten minutes later.
bool LoginCalendar::IsClaimedToday() const { return LastClaim().Date() == DateHelpers::Now().Date(); }

// Not the opposite of `IsClaimedToday`: if the clock is set back to a day before the last claim,
// both are false.
bool LoginCalendar::CanClaim() const { return LastClaim().Date() < DateHelpers::Now().Date(); }

void LoginCalendar::ProcessPrefab(int day, RewardItemUi& entry) {
  // After the last of seven entries the next day is 7, so all of them stay cleared for the rest of
  // that day. The restart waits until a claim is possible again, and it happens while entry 0 is
  // processed, before any entry is marked.
  if (NextDay() >= Length() && CanClaim()) SetNextDay(0);
  const int next = NextDay();
  entry.SetClear(day < next);
  entry.SetFocus(day == next);
  entry.SetTomorrow(day == next && IsClaimedToday());
}

TimeSpan LoginCalendar::GetTimeLeftForNextReward() const {
  const DateTime now = DateHelpers::Now();
  // The second test covers a clock set back within the same day: claimed at 9:00, it gives six
  // hours at 18:00 but -1 second at 8:00.
  return IsClaimedToday() && LastClaim() <= now ? NextMidnight(now) - now : TimeSpan::FromSeconds(-1);
}

void LoginCalendar::OnClaim(int day) {
  // Entries pass their own day, so only the next one may get through. Before the first successful
  // `Show` the reward list is empty and every day is refused.
  if (day < 0 || day >= Count(_rewardsData) || day != NextDay() || !CanClaim()) return;
  // Both values are stored before `Show`, which reads them to mark the entries.
  SetLastClaim(DateHelpers::Now());
  SetNextDay(day + 1);
  Click();
  Show();
  _popupReward->Show(_rewardsData[day]);
  RefreshHubBadges();
}

// Runs every frame, so the button comes back at midnight while the calendar is open.
void LoginCalendar::RefreshCountdown() {
  ShowCountdown(*_nextClaim, GetTimeLeftForNextReward());
  const bool canClaim = CanClaim();
  _claimButton->SetActive(canClaim);
  _waiting->SetActive(!canClaim);
}

const std::vector<RewardData>& Popup_DailyReward::RewardsOf(const RewardSchedule& schedule) const {
  return schedule.Daily;
}
int Popup_DailyReward::NextDay() const { return GameData::DailyRewards_Day(); }
void Popup_DailyReward::SetNextDay(int day) { GameData::SetDailyRewards_Day(day); }
DateTime Popup_DailyReward::LastClaim() const { return GameData::DailyRewards_LastClaim(); }
void Popup_DailyReward::SetLastClaim(DateTime date) { GameData::SetDailyRewards_LastClaim(date); }

RewardItemUi& Popup_DailyReward::CreateEntry(int day) {
  // The last entry, index 6, is one fixed object and not a copy, so each `Show` sets up the same
  // one again.
  return day == Length() - 1 ? *_day7Prefab : LoginCalendar::CreateEntry(day);
}

const std::vector<RewardData>& Popup_MonthlyReward::RewardsOf(const RewardSchedule& schedule) const {
  return schedule.Monthly;
}
int Popup_MonthlyReward::NextDay() const { return GameData::MonthlyRewards_Day(); }
void Popup_MonthlyReward::SetNextDay(int day) { GameData::SetMonthlyRewards_Day(day); }
DateTime Popup_MonthlyReward::LastClaim() const { return GameData::MonthlyRewards_LastClaim(); }
void Popup_MonthlyReward::SetLastClaim(DateTime date) { GameData::SetMonthlyRewards_LastClaim(date); }

RewardItemUi& Popup_MonthlyReward::CreateEntry(int day) {
  RewardItemUi& entry = LoginCalendar::CreateEntry(day);
  // Picks indices 6, 13, 20 and 27. The scale is multiplied on a fresh copy, so it does not grow
  // from one `Show` to the next.
  if ((day + 1) % 7 == 0) {
    GameObject& cell = entry.Owner();
    cell.Get<Image>()->SetSprite(_specialBackground);
    cell.Get<Image>()->SetColor(_specialColor);
    cell.SetLocalScale(cell.LocalScale() * _specialScale);
  }
  return entry;
}

}  // namespace menu
