/*
 * Opens with the current name filled in and, on OK, passes the entered text to the caller's
 * callback.
 */
#include "menu/core/Popup_ChangeName.h"

#include "engine/ui/TextField.h"
#include "foundation/app/HapticsManager.h"
#include "menu/core/AudioEffects.h"

namespace menu {

REGISTER(Popup_ChangeName)

void Popup_ChangeName::Show(const ScreenSettings& settings) {
  _playerName->SetText(settings.CurrentName);
  _nameChanged = settings.OnNameChanged;
  ScreenBaseOf::Show(settings);
}

void Popup_ChangeName::Button_OK() {
  AudioEffects::Button();
  const std::string name = _playerName->Value();
  // Only spaces count as blank: an empty text and "   " are refused and the popup stays open,
  // while " Al " is passed on untrimmed.
  if (name.find_first_not_of(' ') == std::string::npos) return HapticsManager::Failure();
  HapticsManager::Success();
  Answer(_nameChanged, name);
}

}  // namespace menu
