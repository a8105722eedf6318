/*
 * Looks up the scene's registry and keeps it in a runtime slot, searching again whenever the slot
 * is empty.
 */
#include "menu/core/ScreensReferenceManager.h"

namespace menu {

REGISTER(ScreensReferenceManager)

ScreensReferenceManager* ScreensReferenceManager::Instance() {
  auto& instance = Runtime::Slot<Ref<ScreensReferenceManager>>();
  if (!instance) instance = Scenes::FindComponent<ScreensReferenceManager>();
  return instance;
}

}  // namespace menu
