/*
 * Runs the popups for rating, updating and maintenance. The update and maintenance popups turn
 * their setting into button visibility on each show, and the back key later reads that visibility
 * instead of a stored flag. Opening the store closes the rate popup but leaves the update popup
 * open.
 */
#include "menu/core/StorePopups.h"

#include "engine/core/Platform.h"
#include "menu/core/AudioEffects.h"

namespace menu {

REGISTER(Popup_Rate)
REGISTER(Popup_Update)
REGISTER(Popup_Maintenance)

void Popup_Rate::Button_Rate() {
  Runtime::Host().OpenAddress(_storeUrl);
  Button_Close();
}

void Popup_Update::Show(const ScreenSettings& settings) {
  _closeButton->SetActive(settings.AllowCancel);
  _laterButton->SetActive(settings.AllowCancel);
  _updateButton->SetActive(!StorePage().empty());
  ScreenBaseOf::Show(settings);
}

void Popup_Update::HandleEscape() {
  // With `AllowCancel` false the close button is inactive, so the back key cannot dismiss a
  // demanded update.
  if (_closeButton->IsActiveSelf()) Button_Close();
}

void Popup_Update::Button_Update() {
  Click();
  if (const std::string page = StorePage(); !page.empty()) Runtime::Host().OpenAddress(page);
}

std::string Popup_Update::StorePage() const {
  const DeviceFamily family = Runtime::Host().Family();
  // Any other device family gives an empty address, which hides the update button in `Show`.
  return family == DeviceFamily::IPhone ? _appUrl_iOS : family == DeviceFamily::Android ? _appUrl_Android : "";
}

void Popup_Maintenance::Show(const ScreenSettings& settings) {
  _closeButton->SetActive(settings.AllowOK);
  _okButton->SetActive(settings.AllowOK);
  ScreenBaseOf::Show(settings);
}

void Popup_Maintenance::HandleEscape() {
  // The back key only closes the popup, where OK quits the game. It does nothing while `AllowOK`
  // is false.
  if (_okButton->IsActiveSelf()) Button_Close();
}

void Popup_Maintenance::Button_OK() {
  Click();
  Runtime::Quit();
}

}  // namespace menu
