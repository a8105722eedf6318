/*
 * Picks the scene to show once the manager scene is up, makes it active and then lifts the cover
 * put down in OnAwake.
 */
#include "menu/startup/GameManager.h"

#include "engine/scene/Scenes.h"
#include "foundation/app/FadeUI.h"
#include "menu/startup/MenuManager.h"

namespace menu {

REGISTER(GameManager)

void GameManager::ValidateManager() {
  if (!Scenes::IsLoaded(kManagerScene)) Scenes::Load(kManagerScene);
}

void GameManager::OnAwake() {
  MenuManager::ResetFirstLoad();
  FadeUI::FadeIn(true);
}

void GameManager::Init() {
  for (int scene = kManagerScene + 1; scene < Scenes::Count(); ++scene) {
    // A scene that is already loaded wins over the menu scene, which is then not loaded at all.
    if (Scenes::IsLoaded(scene)) return Reveal(scene);
  }
  if (MenuScene() <= 0) return DelayedFadeOut();
  Scenes::Load(MenuScene(), Owned(this, [this] { Reveal(MenuScene()); }));
}

void GameManager::Reveal(int scene) {
  Scenes::SetActive(scene);
  DelayedFadeOut();
}

void GameManager::DelayedFadeOut() {
  Delay(this, 0.1f, [] { FadeUI::FadeOut(false); });
}

}  // namespace menu
