#pragma once

#include "menu/core/Screen.h"

namespace engine {
class Text;
}

namespace menu {

class Popup_Reward;
class RewardRows;

/// Grants and shows the rewards of an account level.
class Popup_LevelUp : public ScreenBaseOf<int> {
 public:
  std::string AnalyticsScreenName() const override { return "popup.levelUp"; }
  /// Stays closed for a level that pays nothing.
  void Show(const int& level) override;
  virtual std::string RewardReason() const { return "LevelUp"; }

 private:
  Ref<Popup_Reward> _popupReward;
  Ref<RewardRows> _scrollView;
  Ref<Text> _levelText;

  REFLECT(Popup_LevelUp, Screen, _popupReward, _scrollView, _levelText)
};

}  // namespace menu
