#pragma once

#include "menu/core/Screen.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace menu {

/// A bar that eases towards its target, under a word that gains dots until the bar is full.
class Screen_Loading : public ScreenBase {
 public:
  std::string AnalyticsScreenName() const override { return "screen.loading"; }
  void Show() override;
  /// Sets the target, where 1 is full. A negative value hides the bar.
  void UpdateValue(float value);

 private:
  void OnFrame() override;
  void OnLateFrame() override;
  void ResetBar(bool isShown);
  void DisplayValue(float value);
  void DisplayDots(int dots);

  Ref<Text> _statusText;
  float _dotTime = 0.3f;
  Ref<Slider> _slider;
  Ref<Text> _sliderText;
  float _dampingSpeed = 5;

  float _dotTimer = 0;
  int _dots = 0;
  float _value = 0;
  float _targetValue = 0;

  REFLECT(Screen_Loading, ScreenBase, _statusText, _dotTime, _slider, _sliderText, _dampingSpeed)
};

}  // namespace menu
