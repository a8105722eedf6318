#pragma once

#include "engine/core/DateTime.h"
#include "menu/core/HubScreens.h"
#include "progress/rewards/RewardData.h"

namespace engine {
class Button;
class RectTransform;
class ScrollView;
class Slider;
class Text;
}  // namespace engine

namespace menu {

class Popup_Reward;
class RVButton;
class TimeVault;

/// Shows what the `TimeVault` earns and holds, and empties it.
class Popup_TimeVault : public TimeVaultScreen {
 public:
  std::string AnalyticsScreenName() const override { return "popup.timeVault"; }
  /// Stays closed if the vault earns nothing.
  void Show() override;

  /// No more than it takes to fill the vault; negative while the clock is behind the last claim.
  TimeSpan GetTimeSinceLastClaim() const override;
  bool CanClaim() const override;
  bool HasReachedMax() const override;

  void Button_Claim();
  /// No video is served for a double claim, so it grants nothing.
  void Button_Double() {}

 private:
  void OnFrame() override;
  void RefreshTimer(const TimeVault& vault);
  void RefreshPendingRewards(const TimeVault& vault);
  void ShowPending(const std::string& id, const Sprite* icon, int amount, bool isEarning);
  void ClearPending();
  void SetPendingRows(int rows);

  Ref<Popup_Reward> _popupReward;
  /// Each has one text and one image among its children.
  Template<GameObject> _ratesItem;
  Template<GameObject> _rewardsItem;
  Ref<Text> _minTime;
  Ref<Text> _maxTime;
  Ref<Text> _currentTime;
  Ref<Slider> _timerProgression;
  Ref<RectTransform> _scrollView;
  /// The pending list's height for each number of lines, from one.
  std::vector<float> _scaleForLines;
  /// Shown while it is too early to claim, and once it is not.
  Ref<GameObject> _whileFilling;
  Ref<GameObject> _whenReady;
  Ref<Button> _claimButton;
  /// Optional.
  Ref<RVButton> _doubleClaimButton;

  /// The amount text of each pending row, by the reward's id.
  OrderedMap<std::string, Ref<Text>> _rewards;

  REFLECT(Popup_TimeVault, ScreenBase, _popupReward, _ratesItem, _rewardsItem, _minTime, _maxTime, _currentTime,
          _timerProgression, _scrollView, _scaleForLines, _whileFilling, _whenReady, _claimButton, _doubleClaimButton,
          Button_Claim, Button_Double)
};

}  // namespace menu
