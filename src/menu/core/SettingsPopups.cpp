/*
 * Shows the stored settings on the toggles and writes each change back through `SettingsManager`.
 * The longer popup first hides what it cannot offer and fits its height, then lets the base class
 * fill the toggles and open it. Rating is handed to the rate popup, and erasing can run at once or
 * behind a confirmation, with both ways ending in `EraseAndQuit`.
 */
#include "menu/core/SettingsPopups.h"

#include "engine/core/Platform.h"
#include "engine/ui/RectTransform.h"
#include "foundation/app/SettingsManager.h"
#include "foundation/prefs/BetterPrefs.h"
#include "foundation/widgets/UIToggle.h"
#include "menu/core/AudioEffects.h"
#include "menu/core/Popup_ApprovedAction.h"
#include "menu/core/ScreensReferenceManager.h"
#include "menu/core/StorePopups.h"

namespace menu {
namespace {

constexpr float kHeightWithSupport = 1220;
constexpr float kHeightWithoutSupport = 900;

// Also passed as a plain function to the confirmation popup, so both ways of erasing do exactly
// the same.
void EraseAndQuit() {
  BetterPrefs::DeleteAll();
  Runtime::Quit();
}

}  // namespace

REGISTER(MenuSettingsPopup)
REGISTER(Popup_Settings)

void MenuSettingsPopup::Show() {
  _soundToggle->OverrideValue(SettingsManager::Sound());
  _vibrationToggle->OverrideValue(SettingsManager::Haptics());
  ScreenBase::Show();
}

void MenuSettingsPopup::ToggleSound(bool isOn) {
  SettingsManager::SetSound(isOn);
  Click();
}

void MenuSettingsPopup::ToggleHaptics(bool isOn) {
  SettingsManager::SetHaptics(isOn);
  Click();
}

void Popup_Settings::Show() {
  HideNotificationsRow();
  // The rate popup holds the store address, so it decides whether the button shows. `Button_Rate`
  // depends on this check: it uses the popup without testing for null.
  const Popup_Rate* rate = ScreensReferenceManager::GetPopupRate();
  _rateButton->SetActive(rate && rate->HasStorePage());
  _supportButton->SetActive(!_supportUrl.empty());
  // The content is 320 units shorter without the support button, so no gap is left in its place.
  _content->SetHeight(_supportUrl.empty() ? kHeightWithoutSupport : kHeightWithSupport);
  MenuSettingsPopup::Show();
}

void Popup_Settings::HideNotificationsRow() {
  // The toggle sits inside its row, so its parent is what has to be hidden.
  GameObject& row = *_notificationToggle->Owner().Parent();
  row.SetActive(false);
  const int next = row.SiblingIndex() + 1;
  // A last row has nothing after it: with 5 children and the row at index 4, `next` is 5 and there
  // is no such child.
  if (next == row.Parent()->ChildCount()) return;
  GameObject& sibling = row.Parent()->Child(next);
  // The divider below goes with the row, and is known only by its name. Renaming it in the scene
  // would leave it visible.
  if (sibling.Name().starts_with("Line")) sibling.SetActive(false);
}

// Stores nothing, as its row is hidden on each show.
void Popup_Settings::NotificationsToggle(bool) { Click(); }

void Popup_Settings::Button_Rate() {
  CloseWith([] { ScreensReferenceManager::GetPopupRate()->Show(); });
}

void Popup_Settings::Button_Support() {
  Click();
  Runtime::Host().OpenAddress(_supportUrl);
}

void Popup_Settings::Button_DeleteAccount() {
  Click();
  EraseAndQuit();
}

void Popup_Settings::Button_AskDeleteAccount() {
  Click();
  // The settings popup stays open beneath the question. No cancel action is given, so declining
  // just returns to it.
  ScreensReferenceManager::GetPopupApprovedAction()->Show(
      {"ERASE PROGRESS", "Everything you have earned will be gone for good, and the game will close.", EraseAndQuit});
}

}  // namespace menu
