#pragma once

#include "engine/ui/Button.h"

namespace engine {

/// A button that is on or off. It shows an object while on, and slides a knob to the right when on.
class Toggle final : public Button {
 public:
  Event<bool> ValueChanged;

  bool IsOn() const { return _isOn; }
  /// Raises `ValueChanged` if that is a change.
  void SetOn(bool isOn);
  /// Shows a stored state: no event and no slide.
  void SetOnSilently(bool isOn);

 private:
  void OnEnable() override { SetOnSilently(_isOn); }
  void OnFrame() override;
  void OnClick() override;
  void Show(float knobStep);

  bool _isOn = false;
  Ref<GameObject> _whenOn;
  Ref<GameObject> _knob;
  /// How far the knob goes to either side.
  float _travel = 34;

  REFLECT(Toggle, Button, ValueChanged, _isOn, _whenOn, _knob, _travel, SetOn)
};

}  // namespace engine
