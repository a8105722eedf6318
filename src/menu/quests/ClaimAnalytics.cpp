/*
 * Passes claims in the menu on to analytics. Each component subscribes once, when it starts, and
 * from then on sends one event for each claim it hears of.
 */
#include "foundation/publisher/Marlinth.h"
#include "menu/hub/Model_StageProgression.h"
#include "menu/quests/Screen_Quests.h"
#include "progress/gamedata/GameData.h"

namespace menu {

/// Reports each quest that is claimed.
class MenuQuestAnalytics final : public Component {
  void OnStart() override {
    // The event belongs to the class, so no screen has to be linked here. The stage reached is
    // read at the moment of the claim, not when subscribing.
    Screen_Quests::QuestClaimedEvent().Subscribe(this, [](const QuestData& quest) {
      Marlinth::TrackCustomEvent(
          "quest_claimed", {{"quest", quest.QuestKey}, {"stage_reached", std::to_string(GameData::Stage_Current())}});
    });
  }

  REFLECT(MenuQuestAnalytics, Component)
};

/// Reports each stage milestone that is claimed.
class MenuStageAchievementTracker final : public Component {
  void OnStart() override {
    _modelStageProgression->MilestoneClaimedEvent.Subscribe(this, [](int stage, int milestone) {
      Marlinth::TrackCustomEvent("stage_achievement_claimed",
                                 {{"stage_selected", std::to_string(stage)},
                                  {"achievement", std::to_string(milestone + 1)},
                                  {"stage_reached", std::to_string(GameData::Stage_Current())}});
    });
  }

  // Has to be set before OnStart, which subscribes through it.
  Ref<Model_StageProgression> _modelStageProgression;

  REFLECT(MenuStageAchievementTracker, Component, _modelStageProgression)
};

REGISTER(MenuQuestAnalytics)
REGISTER(MenuStageAchievementTracker)

}  // namespace menu
