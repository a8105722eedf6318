#include "engine/core/Input.h"
#include "run/screens/PauseScreen.h"
#include "run/screens/SpeedBoost.h"

namespace run {

/// The back key pauses play and closes the popups that can be dismissed. It makes no choice for the player.
class RunBackKey final : public Component {
  void OnFrame() override {
    if (!Input::WasBackPressed()) return;
    if (_pauseScreen->IsVisible()) {
      _pauseScreen->Continue();
    } else if (_speedBoostScreen->IsVisible()) {
      _speedBoostScreen->Hide();
    } else if (!_screenManager->IsPausingGame()) {
      _pauseScreen->TryShow();
    }
  }

  Ref<PauseScreen> _pauseScreen;
  Ref<SpeedBoostScreen> _speedBoostScreen;
  Injected<IScreenManager> _screenManager;

  REFLECT(RunBackKey, Component, _pauseScreen, _speedBoostScreen, _screenManager)
};

REGISTER(RunBackKey)

}  // namespace run
