#pragma once

#include "engine/core/DateTime.h"
#include "foundation/prefs/LiveDictionary.h"
#include "menu/core/HubScreens.h"
#include "progress/rewards/RewardData.h"

namespace engine {
class RectTransform;
class ScrollView;
class Slider;
class Text;
}  // namespace engine

namespace progress {
class PassSettings;
}

namespace menu {

class Popup_Reward;

/// The month's pass: quest stars buy levels, and each level opens one entry of each track, once a season.
class Screen_Pass : public BadgedScreen {
 public:
  std::string AnalyticsScreenName() const override { return "screen.pass"; }
  /// Stays closed without settings.
  void Show() override;

  bool CanClaim() const;
  bool HasNews() const override { return CanClaim(); }
  /// From 1 to the length of the longer track.
  int GetCurrentLevel() const;

 private:
  enum class Track { Free, Gold };

  void OnFrame() override;
  const PassSettings* Settings() const;
  int LastLevel() const;
  /// Empty for a track that is not shown.
  std::span<const RewardData> Rewards(Track track) const;
  bool IsClaimable(Track track, int index) const;
  /// An index over the shown tracks; past the last if everything is claimed.
  int FirstUnclaimed() const;
  static BetterPrefsDictionary_Boolean& Claimed(Track track);
  static bool IsClaimed(Track track, int index);

  void RefreshScreen();
  void ProcessSeasonEndTime();
  void RefreshRewards();
  void BuildTrack(Track track, const GameObject& plainItem, GameObject& column);
  void BuildLevels();
  static void SetupReward(GameObject& entry, const RewardData& reward, bool wasClaimed, bool isLocked);
  void ScrollToFirstUnclaimed();
  void Claim(Track track, int index);

  /// Without it, the one asset of its type.
  const PassSettings* _settings = nullptr;
  Ref<Popup_Reward> _popupReward;
  bool _allowGolden = false;
  Ref<GameObject> _goldenPassIcon;
  Ref<GameObject> _goldenPassActive;
  Ref<Text> _seasonEndText;
  Ref<Slider> _rewardSlider;
  Ref<Text> _rewardText;
  Ref<Text> _pointsText;
  /// What raises the level, which for a player whose quests are still locked is only what opens them.
  Ref<Text> _hintText;

  /// An entry's children are a backing, the icon, the amount, the claimed mark and the lock.
  Template<GameObject> _freeItem;
  Template<GameObject> _goldItem;
  /// An entry of either track that can be claimed now.
  Template<GameObject> _claimedItem;
  Template<GameObject> _sliderEmpty;
  Template<GameObject> _sliderFull;

  Ref<ScrollView> _scroll;
  Ref<GameObject> _goldHeader;
  Ref<GameObject> _freeContent;
  Ref<GameObject> _goldContent;
  Ref<GameObject> _sliderContent;
  /// Runs from the first level's marker to the last one's.
  Ref<Slider> _sliderProgression;

  /// The end of the season that is shown.
  DateTime _seasonEnd;

  REFLECT(Screen_Pass, ScreenBase, _settings, _popupReward, _allowGolden, _goldenPassIcon, _goldenPassActive,
          _seasonEndText, _rewardSlider, _rewardText, _pointsText, _hintText, _freeItem, _goldItem, _claimedItem,
          _sliderEmpty, _sliderFull, _scroll, _goldHeader, _freeContent, _goldContent, _sliderContent,
          _sliderProgression)
};

}  // namespace menu
