#pragma once

#include "engine/animation/Tween.h"
#include "foundation/Foundation.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace foundation {

/// An image that is faint while it is off. Bind a button to `Click`.
class ColorToggle final : public Component {
 public:
  Event<bool> _action;

  bool IsOn() const { return _isOn; }
  /// Raises no event.
  void SetIsOn(bool isOn);
  void Click();

 private:
  void OnStart() override { SetIsOn(_isOn); }

  Ref<Image> _source;
  float _on = 1;
  float _off = 0.5f;
  bool _isOn = false;
  Tween _fade;

  REFLECT(ColorToggle, Component, _action, _source, _on, _off, _isOn, Click)
};

/// Keeps every "ON" or "OFF" in a label true to the `ColorToggle` beside it.
class ColorToggle_Text final : public Component {
  void OnCreate() override { _colorToggle = Owner().Get<ColorToggle>(); }
  void OnFrame() override;

  Ref<ColorToggle> _colorToggle;
  Ref<Text> _source;

  REFLECT(ColorToggle_Text, Component, _source)
};

}  // namespace foundation
