#pragma once

#include "engine/core/DateTime.h"
#include "menu/core/HubScreens.h"
#include "progress/quests/Quests.h"

namespace engine {
class RectTransform;
class ScrollView;
class Slider;
class Text;
}  // namespace engine

namespace menu {

class MilestoneProgressionUI;
class Popup_Reward;
class QuestItemUi;
class QuestPeriod;

/// The day's and the week's quests, and the chests that their stars open. The lifetime quests are counted, but never
/// shown and never claimable. Rows and chests are built anew after every change.
class Screen_Quests : public QuestsScreen {
 public:
  static Signal<const QuestData&>& QuestClaimedEvent();
  /// The key of the quest's done flag.
  static std::string GetQuestId(FocusTarget period, const QuestData& quest);

  std::string AnalyticsScreenName() const override { return "screen.quests"; }
  /// While it is open, this only changes the tab.
  void Show(const ScreenSettings& settings) override;
  FocusTarget CurrentFocus() const override { return _currentFocus; }

  bool CanClaimDaily() const override;
  bool CanClaimWeekly() const override;
  bool CanClaimAchievements() const override { return false; }
  /// These two are about the current tab.
  virtual TimeSpan GetTimeLeftForNextReward() const;
  virtual int GetQuestKeyValue(const std::string& questKey) const;
  /// The lowest open quest of each counter.
  virtual std::vector<QuestData> GetQuestData(FocusTarget period) const;
  virtual std::vector<Quests::QuestStarsData> GetStarsData(FocusTarget period) const;

  /// Both do nothing unless the current tab lists the quest; the claim also needs it finished.
  void ClaimCheck(const QuestData& quest);
  virtual void Claim(const QuestData& quest);
  /// `None` and `Achievements` lead to the day's quests.
  void Button_Focus(FocusTarget target);

 private:
  void OnFrame() override;
  QuestPeriod Period(FocusTarget period) const;
  void Focus(FocusTarget target);
  void SetupStars(QuestPeriod& period);
  void RebuildRows();
  void ClaimStarReward(int index);
  void RefreshAlarms();
  void ProcessNextRewardTime();
  /// By that share of the way to the current tab.
  void SlideFocusMarker(float share);

  Ref<Popup_Reward> _popupReward;
  /// Without it, the one asset of its type.
  const Quests* _quests = nullptr;

  Ref<RectTransform> _barFocus;
  Ref<RectTransform> _barDaily;
  Ref<RectTransform> _barWeekly;
  Ref<Text> _barDailyText;
  Ref<Text> _barWeeklyText;
  /// Optional: the label of a third tab, which never gets the focus.
  Ref<Text> _barAchievementsText;
  Ref<GameObject> _dailyNewAlarm;
  Ref<GameObject> _weeklyNewAlarm;
  float _barDamping = 10;
  Color _barFocusColor;
  /// While it is clear, the colour that the weekly label was given.
  Color _barNoFocusColor{0, 0, 0, 0};

  Ref<ScrollView> _list;
  Template<QuestItemUi> _prefab;
  /// Shown when the tab has no quest left.
  Ref<GameObject> _allDone;
  Ref<Text> _refresh;
  Ref<GameObject> _starsBlock;
  Ref<Slider> _starsSlider;
  Ref<Text> _starsAmount;
  Template<MilestoneProgressionUI> _starsMilestone;

  std::vector<Ref<MilestoneProgressionUI>> _existingMilestones;
  FocusTarget _currentFocus = FocusTarget::None;

  REFLECT(Screen_Quests, Screen, _popupReward, _quests, _barFocus, _barDaily, _barWeekly, _barDailyText, _barWeeklyText,
          _barAchievementsText, _dailyNewAlarm, _weeklyNewAlarm, _barDamping, _barFocusColor, _barNoFocusColor, _list,
          _prefab, _allDone, _refresh, _starsBlock, _starsSlider, _starsAmount, _starsMilestone, Button_Focus)
};

}  // namespace menu
