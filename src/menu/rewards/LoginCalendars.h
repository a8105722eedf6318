#pragma once

#include "engine/core/DateTime.h"
#include "menu/core/HubScreens.h"
#include "progress/rewards/RewardData.h"

namespace engine {
class Text;
}

namespace progress {
class RewardSchedule;
}

namespace menu {

class Popup_Reward;
class RewardItemUi;

/// Gives one entry for each day on which the player claims, in order. It waits through missed days, starts over on the
/// day after its last entry, and gives nothing while the clock is behind the last claim.
class LoginCalendar : public BadgedScreen {
 public:
  /// Stays closed unless the schedule has exactly one reward for each entry.
  void Show() override;

  virtual bool CanClaim() const;
  bool HasNews() const override { return CanClaim(); }
  /// Sets the entry's cleared, focus and tomorrow marks.
  virtual void ProcessPrefab(int day, RewardItemUi& entry);
  /// Negative unless today's entry has been claimed.
  virtual TimeSpan GetTimeLeftForNextReward() const;
  virtual void OnClaim(int day);
  void Button_Claim() { OnClaim(NextDay()); }

 protected:
  /// An inactive copy of the template, unless a calendar has a better place for that day.
  virtual RewardItemUi& CreateEntry(int day);
  void SetAlarms(bool daily, bool monthly);

 private:
  virtual int Length() const = 0;
  virtual const std::vector<RewardData>& RewardsOf(const RewardSchedule& schedule) const = 0;
  virtual int NextDay() const = 0;
  virtual void SetNextDay(int day) = 0;
  virtual DateTime LastClaim() const = 0;
  virtual void SetLastClaim(DateTime date) = 0;
  virtual void RefreshAlarms() = 0;

  void OnFrame() override { RefreshCountdown(); }
  bool IsClaimedToday() const;
  void RefreshCountdown();

  Template<RewardItemUi> _dayPrefab;
  Ref<Text> _nextClaim;
  Ref<GameObject> _claimButton;
  /// Takes the button's place while nothing can be claimed.
  Ref<GameObject> _waiting;
  Ref<Popup_Reward> _popupReward;
  Ref<GameObject> _dailyNewAlarm;
  Ref<GameObject> _monthlyNewAlarm;
  std::vector<RewardData> _rewardsData;

  REFLECT(LoginCalendar, ScreenBase, _dayPrefab, _nextClaim, _claimButton, _waiting, _popupReward, _dailyNewAlarm,
          _monthlyNewAlarm, Button_Claim)
};

/// The calendar of seven days, whose last entry has a place of its own.
class Popup_DailyReward : public LoginCalendar {
 public:
  std::string AnalyticsScreenName() const override { return "popup.daily_reward"; }

 private:
  int Length() const override { return 7; }
  const std::vector<RewardData>& RewardsOf(const RewardSchedule& schedule) const override;
  int NextDay() const override;
  void SetNextDay(int day) override;
  DateTime LastClaim() const override;
  void SetLastClaim(DateTime date) override;
  void RefreshAlarms() override { SetAlarms(CanClaim(), _monthlyReward->CanClaim()); }
  RewardItemUi& CreateEntry(int day) override;

  Ref<RewardItemUi> _day7Prefab;
  Ref<LoginCalendar> _monthlyReward;

  REFLECT(Popup_DailyReward, LoginCalendar, _day7Prefab, _monthlyReward)
};

/// The calendar of four weeks, each of which ends in a special entry.
class Popup_MonthlyReward : public LoginCalendar {
 public:
  std::string AnalyticsScreenName() const override { return "popup.monthly_reward"; }

 private:
  int Length() const override { return 28; }
  const std::vector<RewardData>& RewardsOf(const RewardSchedule& schedule) const override;
  int NextDay() const override;
  void SetNextDay(int day) override;
  DateTime LastClaim() const override;
  void SetLastClaim(DateTime date) override;
  void RefreshAlarms() override { SetAlarms(_dailyReward->CanClaim(), CanClaim()); }
  RewardItemUi& CreateEntry(int day) override;

  const Sprite* _specialBackground = nullptr;
  Color _specialColor;
  float _specialScale = 1.1f;
  Ref<LoginCalendar> _dailyReward;

  REFLECT(Popup_MonthlyReward, LoginCalendar, _specialBackground, _specialColor, _specialScale, _dailyReward)
};

}  // namespace menu
