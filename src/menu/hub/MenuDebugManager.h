#pragma once

#include "menu/Menu.h"

namespace menu {

class Screen_Stage;

/// The testers' cheat for the menu. A scene has one: a second removes itself.
class MenuDebugManager final : public Component {
 public:
  /// Null unless the menu is loaded.
  static MenuDebugManager* Instance() { return Runtime::Slot<Ref<MenuDebugManager>>().Get(); }

  /// Makes the last stage the current one. The hub shows it after a restart.
  void UnlockAllStages();

 private:
  void OnCreate() override;

  Ref<Screen_Stage> _screenStage;

  REFLECT(MenuDebugManager, Component, _screenStage)
};

}  // namespace menu
