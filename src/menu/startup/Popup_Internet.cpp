/*
 * Shows the OK button as the settings allow, and lets that button's state decide whether the back
 * key may close the popup.
 */
#include "menu/startup/Popup_Internet.h"

#include "menu/core/AudioEffects.h"

namespace menu {

REGISTER(Popup_Internet)

void Popup_Internet::Show(const ScreenSettings& settings) {
  _okButton->SetActive(settings.AllowOK);
  ScreenBaseOf::Show(settings);
}

void Popup_Internet::HandleEscape() {
  if (_okButton->IsActiveSelf()) Button_Close();
}

void Popup_Internet::Button_OK() {
  Click();
  Runtime::Quit();
}

}  // namespace menu
