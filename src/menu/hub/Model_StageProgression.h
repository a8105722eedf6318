#pragma once

#include "menu/core/Screen.h"
#include "progress/stages/Stages.h"

namespace engine {
class Slider;
}

namespace menu {

class MilestoneProgressionUI;
class Popup_Reward;

/// The bar under the selected stage: how far the player has come in it, and a chest for each of its milestones.
class Model_StageProgression final : public ScreenBase {
 public:
  struct StageMilestoneDisplaySettings {
    StageAchievementType AchievementType = StageAchievementType::None;
    /// A capital X, Y or Z stands for the milestone's first value, second value or weapon.
    std::string DisplayText;

    REFLECT_RECORD(StageMilestoneDisplaySettings, AchievementType, DisplayText)
  };

  /// The stage and the milestone, both counted from 0.
  Signal<int, int> MilestoneClaimedEvent;

  /// Hides the bar instead if no listed stage is selected.
  void Show() override;
  std::string GetMilestoneDisplayText(const StageData::StageMilestoneData& milestone) const;
  /// Whether its goal has been met in a run, claimed or not.
  bool CanClaimMilestone(int index) const;

 private:
  void AddChest(const StageData& stage, int index);
  void ClaimMilestone(int index);

  Template<MilestoneProgressionUI> _stageProgressionUI;
  Ref<Slider> _sliderProgression;
  Ref<Popup_Reward> _popupReward;
  std::vector<StageMilestoneDisplaySettings> _stageMilestoneDisplays;

  std::vector<Ref<MilestoneProgressionUI>> _existingMilestones;

  REFLECT(Model_StageProgression, ScreenBase, _stageProgressionUI, _sliderProgression, _popupReward,
          _stageMilestoneDisplays)
};

}  // namespace menu
