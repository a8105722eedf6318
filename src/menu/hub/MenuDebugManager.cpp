/*
 * Keeps the first instance in a shared slot and lets a tester jump to the last stage.
 */
#include "menu/hub/MenuDebugManager.h"

#include "menu/hub/Screen_Stage.h"
#include "progress/gamedata/GameData.h"

namespace menu {

REGISTER(MenuDebugManager)

void MenuDebugManager::OnCreate() {
  if (Instance()) return Owner().Destroy();
  Runtime::Slot<Ref<MenuDebugManager>>() = this;
}

void MenuDebugManager::UnlockAllStages() {
  // Stages count from 0, so ten of them give 9.
  GameData::SetStage_Current(Count(_screenStage->GetStages()) - 1);
  GameData::UpdateUnlockedFeatures();
}

}  // namespace menu
