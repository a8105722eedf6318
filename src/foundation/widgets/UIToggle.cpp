#include "foundation/widgets/UIToggle.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace foundation {

REGISTER(UIToggle)

void UIToggle::SetValue(bool value) {
  _value = value;
  _time = 0;
  _valueChanged(value);
  ShowSprites();
}

void UIToggle::OverrideValue(bool value) {
  _value = value;
  _time = -1;
  ShowSprites();
  PlaceHandle(1);
}

void UIToggle::OnFrame() {
  if (_time < 0) return;
  // Of unscaled time, since a switch may be tapped while the game beneath is paused or frozen.
  _time += Time::UnscaledDelta();
  PlaceHandle(_time / _moveTime);
  if (_time > _moveTime) _time = -1;
}

void UIToggle::ShowSprites() {
  _frame->SetSprite(_value ? _onFrame : _offFrame);
  _frame->SetColor(_value ? _onColor : _offColor);
  _handle->SetSprite(_value ? _onHandle : _offHandle);
}

void UIToggle::PlaceHandle(float progress) {
  const float to = _value ? _distance : -_distance;
  _handleTransform->SetAnchoredPosition({Lerp(-to, to, progress), _handleTransform->AnchoredPosition().y});
}

}  // namespace foundation
