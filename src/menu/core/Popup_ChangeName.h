#pragma once

#include <functional>

#include "menu/core/Screen.h"

namespace engine {
class TextField;
}

namespace menu {

struct ChangeNameSettings {
  std::string CurrentName;
  std::function<void(const std::string&)> OnNameChanged{};
};

/// Asks for the player's name and refuses an empty one. Whoever receives the name hides the popup.
class Popup_ChangeName : public ScreenBaseOf<ChangeNameSettings> {
 public:
  using ScreenSettings = ChangeNameSettings;

  std::string AnalyticsScreenName() const override { return "popup.change_name"; }
  void Show(const ScreenSettings& settings) override;

  virtual void Button_OK();

 private:
  Ref<TextField> _playerName;
  std::function<void(const std::string&)> _nameChanged;

  REFLECT(Popup_ChangeName, Screen, _playerName, Button_OK)
};

}  // namespace menu
