#pragma once

#include "engine/scene/Event.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/RectTransform.h"

namespace engine {

/// A value between two bounds, shown as a fill that covers that share of its parent and a handle at the fill's end.
/// It is a bar that lets touches through, unless it is made interactable.
class Slider final : public Component, public IPointerHandler, public IDragHandler {
 public:
  Event<float> ValueChanged;

  float Value() const { return _value; }
  /// Clamped to the bounds. Raises `ValueChanged` if that is a change.
  void SetValue(float value);
  float MinValue() const { return _minValue; }
  float MaxValue() const { return _maxValue; }
  void SetMaxValue(float value);
  float NormalizedValue() const { return InverseLerp(_minValue, _maxValue, _value); }
  void SetNormalizedValue(float share) { SetValue(Lerp(_minValue, _maxValue, share)); }
  RectTransform* Fill() const { return _fill; }
  void SetInteractable(bool isInteractable) { _interactable = isInteractable; }

  bool TakesTouches() const override { return _interactable; }
  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  bool TakesDrag(const PointerEvent&) const override { return _interactable; }
  void OnDrag(const PointerEvent& event) override;

 private:
  void OnEnable() override { SetValue(_value); }

  float _value = 0;
  float _minValue = 0;
  float _maxValue = 1;
  /// Left to right, or else bottom to top; reversed, the other way.
  bool _vertical = false;
  bool _reversed = false;
  bool _interactable = false;
  Ref<RectTransform> _fill;
  Ref<RectTransform> _handle;

  REFLECT(Slider, Component, ValueChanged, _value, _minValue, _maxValue, _vertical, _reversed, _interactable, _fill,
          _handle, SetValue)
};

}  // namespace engine
