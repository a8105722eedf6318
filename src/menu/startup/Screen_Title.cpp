/*
 * Keeps the callbacks given to Show for its two buttons, and fades the text out and in by running
 * one timer down and up between 0 and _fadeTime.
 */
#include "menu/startup/Screen_Title.h"

#include "engine/ui/Text.h"
#include "foundation/app/HapticsManager.h"
#include "foundation/helpers/BetterTimer.h"
#include "menu/core/AudioEffects.h"

namespace menu {

REGISTER(Screen_Title)

void Screen_Title::Show(const ScreenSettings& settings) {
  _facebookButton->SetActive(settings.Facebook != nullptr);
  _onFacebook = settings.Facebook;
  _onStart = settings.Start;
  _up = false;
  _fadeTimer = _fadeTime;
  _text->SetAlpha(1);
  ScreenBaseOf::Show(settings);
}

void Screen_Title::OnFrame() {
  const float dt = BetterTimer::DeltaTime();
  if (_up) {
    _fadeTimer += dt;
    if (_fadeTimer >= _fadeTime) {
      // Held at the end before turning round, so a long frame cannot push the alpha above 1, nor
      // below 0 at the other end.
      _fadeTimer = _fadeTime;
      _up = false;
    }
  } else {
    _fadeTimer -= dt;
    if (_fadeTimer <= 0) {
      _fadeTimer = 0;
      _up = true;
    }
  }
  _text->SetAlpha(_fadeTimer / _fadeTime);
}

void Screen_Title::Button_Facebook() {
  Click();
  Answer(_onFacebook);
}

void Screen_Title::Button_Start() {
  AudioEffects::Button();
  HapticsManager::Success();
  Answer(_onStart);
}

}  // namespace menu
