/*
 * Keeps the callback given to Show and hands it the player's choice.
 */
#include "menu/startup/Popup_Terms.h"

#include "engine/core/Platform.h"
#include "menu/core/AudioEffects.h"

namespace menu {

REGISTER(Popup_Terms)

void Popup_Terms::Show(const ScreenSettings& settings) {
  _closeButton->SetActive(settings.Result != nullptr);
  _termsButton->SetActive(!_termsUrl.empty());
  _resultAction = settings.Result;
  ScreenBaseOf::Show(settings);
}

void Popup_Terms::HandleEscape() {
  Button_Close();
  Answer(_resultAction, false);
}

void Popup_Terms::Button_OK(bool agreed) {
  Click();
  // Closed before the answer goes out, since the callback may lead on to other screens, as the
  // menu's does on agreement.
  Hide();
  Answer(_resultAction, agreed);
}

void Popup_Terms::Button_Terms() {
  Click();
  Runtime::Host().OpenAddress(_termsUrl);
}

}  // namespace menu
