#pragma once

#include "engine/ui/Pointer.h"
#include "foundation/Foundation.h"

namespace engine {
class Image;
class RectTransform;
class Sprite;
}  // namespace engine

namespace foundation {

/// A switch whose handle slides to the right when it is on.
class UIToggle final : public Component, public IPointerHandler {
 public:
  Event<bool> _valueChanged;

  bool Value() const { return _value; }
  void SetValue(bool value);
  /// Shows a stored state: no event and no slide.
  void OverrideValue(bool value);
  void Toggle() { SetValue(!_value); }

  void OnPointerClick(const PointerEvent&) override { Toggle(); }

 private:
  void OnFrame() override;
  void ShowSprites();
  /// From 0 at the opposite side to 1 at its own.
  void PlaceHandle(float progress);

  Ref<RectTransform> _handleTransform;
  Ref<Image> _frame;
  Ref<Image> _handle;
  const Sprite* _offFrame = nullptr;
  const Sprite* _onFrame = nullptr;
  const Sprite* _offHandle = nullptr;
  const Sprite* _onHandle = nullptr;
  /// Tints of the frame, so that one sprite can serve both states.
  Color _offColor;
  Color _onColor;
  float _distance = 43.1f;
  float _moveTime = 0.1f;

  bool _value = false;
  /// Negative while the handle rests.
  float _time = -1;

  REFLECT(UIToggle, Component, _valueChanged, _handleTransform, _frame, _handle, _offFrame, _onFrame, _offHandle,
          _onHandle, _offColor, _onColor, _distance, _moveTime, SetValue, Toggle)
};

}  // namespace foundation
