#pragma once

#include <functional>

#include "menu/core/Screen.h"

namespace menu {

struct TermsSettings {
  std::function<void(bool agreed)> Result{};
};

/// Asks the player to accept the terms. The back key declines.
class Popup_Terms : public ScreenBaseOf<TermsSettings> {
 public:
  using ScreenSettings = TermsSettings;

  std::string AnalyticsScreenName() const override { return "popup.terms"; }
  void Show(const ScreenSettings& settings) override;
  void HandleEscape() override;
  virtual void Button_OK(bool agreed);
  void Button_Terms();

 private:
  Ref<GameObject> _closeButton;
  /// Hidden while there is no address.
  Ref<GameObject> _termsButton;
  std::string _termsUrl;
  std::function<void(bool)> _resultAction;

  REFLECT(Popup_Terms, Screen, _closeButton, _termsButton, _termsUrl, Button_OK, Button_Terms)
};

}  // namespace menu
