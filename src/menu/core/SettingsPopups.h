#pragma once

#include "menu/core/Screen.h"

namespace engine {
class RectTransform;
}

namespace foundation {
class UIToggle;
}

namespace menu {

/// The switches for sound and haptics. Each stores its setting before it clicks, so the player feels the new state.
class MenuSettingsPopup : public ScreenBase {
 public:
  void Show() override;
  void ToggleSound(bool isOn);
  void ToggleHaptics(bool isOn);

 private:
  Ref<UIToggle> _soundToggle;
  Ref<UIToggle> _vibrationToggle;

  REFLECT(MenuSettingsPopup, ScreenBase, _soundToggle, _vibrationToggle, ToggleSound, ToggleHaptics)
};

/// The longer settings popup, which adds rating, support and erasing the save.
class Popup_Settings : public MenuSettingsPopup {
 public:
  std::string AnalyticsScreenName() const override { return "popup.settings"; }
  void Show() override;

  virtual void HapticsToggle(bool isOn) { ToggleHaptics(isOn); }
  virtual void SoundToggle(bool isOn) { ToggleSound(isOn); }
  virtual void NotificationsToggle(bool isOn);
  virtual void Button_Rate();
  virtual void Button_Support();
  /// Erases the save and quits, with no question asked.
  virtual void Button_DeleteAccount();
  /// The same, once the player has confirmed it.
  void Button_AskDeleteAccount();

 private:
  void HideNotificationsRow();

  Ref<RectTransform> _content;
  Ref<UIToggle> _notificationToggle;
  /// Each is hidden while it has no address to open.
  Ref<GameObject> _rateButton;
  Ref<GameObject> _supportButton;
  std::string _supportUrl;

  REFLECT(Popup_Settings, MenuSettingsPopup, _content, _notificationToggle, _rateButton, _supportButton, _supportUrl,
          HapticsToggle, SoundToggle, NotificationsToggle, Button_Rate, Button_Support, Button_DeleteAccount,
          Button_AskDeleteAccount)
};

}  // namespace menu
