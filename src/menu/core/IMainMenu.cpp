/*
 * Looks the hub up at each call and does nothing without one.
 */
#include "menu/core/IMainMenu.h"

#include "menu/core/ScreensReferenceManager.h"

namespace menu {

void RefreshHubBadges() {
  if (IMainMenu* hub = ScreensReferenceManager::GetScreenMainMenu()) hub->RefreshNewIcons();
}

}  // namespace menu
