#pragma once

#include "menu/Menu.h"

namespace menu {

/// Keeps the quest value "ReachedStage" at the number of the highest stage reached.
class CurrentQuestsTracker final : public Component {
 public:
  void UpdateQuestValues() { UpdateReachedStageQuest(); }
  void UpdateReachedStageQuest();

 private:
  void OnEnable() override { UpdateQuestValues(); }

  REFLECT(CurrentQuestsTracker, Component, UpdateQuestValues)
};

}  // namespace menu
