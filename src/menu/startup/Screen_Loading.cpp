/*
 * Keeps a shown value apart from its target: UpdateValue moves the target, and OnLateFrame eases
 * the shown value after it. OnFrame runs the dots until the shown value, not the target, is full.
 */
#include "menu/startup/Screen_Loading.h"

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/helpers/BetterTimer.h"

namespace menu {
namespace {

constexpr int kMostDots = 3;
constexpr float kSnapDistance = 0.001f;

}  // namespace

REGISTER(Screen_Loading)

void Screen_Loading::Show() {
  ResetBar(true);
  _dotTimer = 0;
  DisplayDots(0);
  _statusText->SetEnabled(true);
  ScreenBase::Show();
}

void Screen_Loading::UpdateValue(float value) {
  _targetValue = value;
  // The reset also puts the target back to 0, so the negative value is not eased towards.
  if (value < 0) ResetBar(false);
}

void Screen_Loading::OnFrame() {
  if (_value >= 1) return _statusText->SetEnabled(false);
  // Time left over is carried on. With 0.3 seconds a dot, a frame of 0.7 adds two dots and keeps
  // 0.1.
  for (_dotTimer += BetterTimer::DeltaTime(); _dotTimer > _dotTime; _dotTimer -= _dotTime) {
    DisplayDots(_dots == kMostDots ? 0 : _dots + 1);
  }
}

void Screen_Loading::OnLateFrame() {
  if (!_slider->Owner().IsActiveSelf() || _value == _targetValue) return;
  const float eased = Lerp(_value, _targetValue, BetterTimer::DeltaTime() * _dampingSpeed);
  // Easing covers only a part of the gap each frame, so without the snap the bar could stay just
  // short of 1 and the dots would go on.
  DisplayValue(std::abs(eased - _targetValue) < kSnapDistance ? _targetValue : eased);
}

void Screen_Loading::ResetBar(bool isShown) {
  _slider->Owner().SetActive(isShown);
  _targetValue = 0;
  DisplayValue(0);
}

void Screen_Loading::DisplayValue(float value) {
  _value = Clamp01(value);
  _slider->SetValue(_value);
  _sliderText->SetText(fmt::format("{}%", RoundToInt(_value * 100)));
}

void Screen_Loading::DisplayDots(int dots) {
  _dots = dots;
  _statusText->SetText("Loading" + std::string(dots, '.'));
}

}  // namespace menu
