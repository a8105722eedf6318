#pragma once

#include "menu/Menu.h"

namespace menu {

/// What the other screens ask of the hub. Hold it as `Ref<IMainMenu>`, or ask `ScreensReferenceManager`.
class IMainMenu {
 public:
  virtual ~IMainMenu() = default;

  virtual void Show() = 0;
  /// Hides every screen and popup that the hub's buttons open.
  virtual void CloseOpenScreens() = 0;
  /// Lets the shown level and experience catch up with the stored ones.
  virtual void SmoothUpdatePlayer() = 0;
  /// Recomputes the badges.
  virtual void RefreshNewIcons() = 0;
  /// Recomputes the header of the selected stage.
  virtual void RefreshStage() = 0;
  virtual void StartBattle() = 0;
};

/// Recomputes the hub's badges, if the scene has a hub.
void RefreshHubBadges();

}  // namespace menu
