/*
 * Collects the screens once on creation, then offers each back press to them in order before
 * counting it towards quitting.
 */
#include "menu/core/EscapeManager.h"

#include "engine/core/Input.h"
#include "foundation/helpers/BetterTimer.h"

namespace menu {

REGISTER(EscapeManager)

void EscapeManager::OnCreate() {
  std::vector<Screen*> drawn;
  for (const Ref<GameObject>& layer : _layers) {
    for (const GameObject* child : layer->Children()) {
      if (Screen* screen = child->Get<Screen>()) drawn.push_back(screen);
    }
  }
  // Reversed, since what is drawn last lies on top; screens already listed stay ahead of these.
  _screens.insert(_screens.end(), drawn.rbegin(), drawn.rend());
}

void EscapeManager::OnFrame() {
  if (!Input::WasBackPressed()) {
    if (_exitTime >= 0) _exitTime -= BetterTimer::DeltaTime();
    return;
  }
  for (Screen* screen : _screens) {
    if (screen && screen->IsOpen()) return screen->HandleEscape();
  }
  // The first press only starts the clock; a second within 0.2 seconds, by default, quits.
  if (_exitTime > 0) return Runtime::Quit();
  _exitTime = _exitDoubleTapTime;
}

}  // namespace menu
