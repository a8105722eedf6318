/*
 * Keeps a value within its bounds and moves the fill and handle to match, with drags, presses and
 * enabling all passing through SetValue.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/Register.h"

namespace engine {

REGISTER(Slider)

void Slider::SetValue(float value) {
  // NaN is unequal even to itself, so it would count as a change every time.
  if (std::isnan(value)) value = _minValue;
  value = Clamp(value, _minValue, _maxValue);
  const bool isChange = std::exchange(_value, value) != value;

  const int axis = _vertical ? 1 : 0;
  // Reversed, a share of 0.25 puts the end at 0.75 and the fill from there to 1.
  const float end = _reversed ? 1 - NormalizedValue() : NormalizedValue();
  if (_fill) _fill->StretchBetween(axis, _reversed ? end : 0, _reversed ? 1 : end);
  if (_handle) {
    _handle->PinAt(axis, end);
    _handle->SetPivot(Vec2(0.5f));
  }
  if (isChange) ValueChanged(value);
}

void Slider::SetMaxValue(float value) {
  _maxValue = value;
  SetValue(_value);
}

void Slider::OnDrag(const PointerEvent& event) {
  // The finger is measured against the parent that the moving part is anchored in.
  const RectTransform* moving = _handle ? _handle : _fill;
  const RectTransform& track = RectTransform::Of(moving ? *moving->Owner().Parent() : Owner());
  const int axis = _vertical ? 1 : 0;
  const Rect rect = track.LocalRect();
  const float share = InverseLerp(rect.Min()[axis], rect.Max()[axis], track.ScreenToLocal(event.position)[axis]);
  SetNormalizedValue(_reversed ? 1 - share : share);
}

}  // namespace engine
