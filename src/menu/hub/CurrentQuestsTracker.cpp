/*
 * Stores the current stage plus one, so stage 0 gives 1; the sum saturates instead of overflowing.
 */
#include "menu/hub/CurrentQuestsTracker.h"

#include "progress/gamedata/GameData.h"

namespace menu {

REGISTER(CurrentQuestsTracker)

void CurrentQuestsTracker::UpdateReachedStageQuest() {
  GameData::SetQuestValue("ReachedStage", SaturatingAdd(GameData::Stage_Current(), 1));
}

}  // namespace menu
