/*
 * Keeps the first instance in a runtime slot and, on demand, moves progress to the last stage.
 */
#include "menu/core/MenuDebugManager.h"

#include "progress/gamedata/GameData.h"

namespace menu {

REGISTER(MenuDebugManager)

void MenuDebugManager::OnCreate() {
  if (Instance()) return Owner().Destroy();
  Runtime::Slot<Ref<MenuDebugManager>>() = this;
}

void MenuDebugManager::UnlockAllStages() {
  // Stage indices start at 0: with 40 stages this stores 39.
  GameData::SetStage_Current(Count(_stages->StagesInformation) - 1);
  GameData::UpdateUnlockedFeatures();
}

}  // namespace menu
