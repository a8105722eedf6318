#pragma once

#include "foundation/app/GameManager.h"
#include "foundation/app/LevelLoader.h"
#include "menu/Menu.h"

namespace menu {

/// Brings up the first scene, behind the cover.
class GameManager : public foundation::GameManager {
 public:
  /// Loads the manager scene if it is missing, so that another scene can be started on its own.
  static void ValidateManager();

  /// 0 or less loads nothing.
  virtual int MenuScene() const { return kMenuScene; }

  REFLECT(GameManager, foundation::GameManager)

 protected:
  void OnAwake() override;
  void Init() override;

 private:
  void Reveal(int scene);
  void DelayedFadeOut();
};

}  // namespace menu
