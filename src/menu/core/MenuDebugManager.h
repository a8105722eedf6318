#pragma once

#include "menu/Menu.h"
#include "progress/stages/Stages.h"

namespace menu {

/// The testers' cheat for the menu. A scene has one: a second removes itself.
class MenuDebugManager final : public Component {
 public:
  /// Null unless the menu is loaded.
  static MenuDebugManager* Instance() { return Runtime::Slot<Ref<MenuDebugManager>>().Get(); }

  /// Makes the last stage the current one. The hub shows it after a restart.
  void UnlockAllStages();

 private:
  void OnCreate() override;

  const Stages* _stages = nullptr;

  REFLECT(MenuDebugManager, Component, _stages)
};

}  // namespace menu
