#pragma once

#include "menu/core/Screen.h"

namespace menu {

struct InternetSettings {
  bool AllowOK = false;
};

/// Says that there is no connection. Without its OK button the player cannot leave it.
class Popup_Internet : public ScreenBaseOf<InternetSettings> {
 public:
  using ScreenSettings = InternetSettings;

  std::string AnalyticsScreenName() const override { return "popup.no_internet"; }
  void Show(const ScreenSettings& settings) override;
  void HandleEscape() override;
  /// Quits.
  virtual void Button_OK();

 private:
  Ref<GameObject> _okButton;

  REFLECT(Popup_Internet, Screen, _okButton, Button_OK)
};

}  // namespace menu
