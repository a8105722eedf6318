/*
 * Keeps the switch's state and shows it: setting it by `SetOn` swaps the object at once and leaves
 * the knob to the frames that follow.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/Time.h"
#include "engine/scene/Register.h"

namespace engine {
namespace {

constexpr float kSlideSeconds = 0.1f;

}  // namespace

REGISTER(Toggle)

void Toggle::SetOn(bool isOn) {
  if (std::exchange(_isOn, isOn) == isOn) return;
  Show(0);
  ValueChanged(isOn);
}

void Toggle::SetOnSilently(bool isOn) {
  _isOn = isOn;
  Show(2 * _travel);
}

// With a travel of 34 the knob has 68 to cross, so a frame of 0.02 s moves it 13.6.
void Toggle::OnFrame() { Show(2 * _travel * Time::UnscaledDelta() / kSlideSeconds); }

void Toggle::OnClick() {
  SetOn(!_isOn);
  Button::OnClick();
}

void Toggle::Show(float knobStep) {
  if (_whenOn) _whenOn->SetActive(_isOn);
  if (!_knob) return;
  Vec3 position = _knob->LocalPosition();
  position.x = MoveTowards(position.x, _isOn ? _travel : -_travel, knobStep);
  _knob->SetLocalPosition(position);
}

}  // namespace engine
