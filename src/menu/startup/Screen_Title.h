#pragma once

#include <functional>

#include "menu/core/Screen.h"

namespace engine {
class Text;
}

namespace menu {

struct TitleSettings {
  /// Its button is shown only when this is given.
  std::function<void()> Facebook{};
  std::function<void()> Start{};
};

/// The first thing the player sees, with a pulsing invitation to start.
class Screen_Title : public ScreenBaseOf<TitleSettings> {
 public:
  using ScreenSettings = TitleSettings;

  std::string AnalyticsScreenName() const override { return "screen.title"; }
  void Show(const ScreenSettings& settings) override;
  virtual void Button_Facebook();
  virtual void Button_Start();

 private:
  void OnFrame() override;

  Ref<GameObject> _facebookButton;
  Ref<Text> _text;
  /// Seconds for the text to fade out fully, and as many to come back.
  float _fadeTime = 1;
  /// Seconds of the fade, counted down while fading out and up while coming back.
  float _fadeTimer = 0;
  bool _up = false;
  std::function<void()> _onFacebook;
  std::function<void()> _onStart;

  REFLECT(Screen_Title, Screen, _facebookButton, _text, _fadeTime, Button_Facebook, Button_Start)
};

}  // namespace menu
