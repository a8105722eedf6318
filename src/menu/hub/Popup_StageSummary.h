#pragma once

#include "menu/core/Screen.h"
#include "progress/gamedata/GameData.h"

namespace engine {
class Text;
}  // namespace engine

namespace menu {

class Popup_Reward;
class RewardRows;

/// Pays the menu's rewards for the last run, won or lost, and clears its record so that it pays only once.
class Popup_StageSummary : public ScreenBaseOf<GameData::PendingStageCompletedData> {
 public:
  std::string AnalyticsScreenName() const override { return "popup.stageSummary"; }
  /// Does nothing for a record that is not waiting.
  void Show(const GameData::PendingStageCompletedData& pending) override;
  virtual std::string RewardReason() const { return "StageSummary"; }

 private:
  /// In proportion to the stage's milestones that have been reached.
  void LightStars(const GameData::PendingStageCompletedData& pending);

  Ref<Popup_Reward> _popupReward;
  Ref<RewardRows> _scrollView;
  std::vector<Ref<GameObject>> _stars;
  Ref<Text> _title;
  Ref<Text> _outcome;
  /// A star won by this run, and one won by an earlier run: both read as won, and each as its own.
  const Sprite* _thisRunStar = nullptr;
  const Sprite* _earlierStar = nullptr;

  REFLECT(Popup_StageSummary, Screen, _popupReward, _scrollView, _stars, _title, _outcome, _thisRunStar, _earlierStar)
};

}  // namespace menu
