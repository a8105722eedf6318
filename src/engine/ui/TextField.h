#pragma once

#include <string>

#include "engine/scene/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"

namespace engine {

/// One line that the player types. A tap gives it the keyboard, until Enter, a touch elsewhere or its disabling.
class TextField final : public Component, public IPointerHandler {
 public:
  /// Both are raised by the player's typing only.
  Event<std::string> Changed;
  Event<std::string> Submitted;

  const std::string& Value() const { return _text; }
  void SetText(std::string text);
  void Focus() { SetFocused(IsActiveAndEnabled()); }

  void OnPointerClick(const PointerEvent&) override { Focus(); }

 private:
  void OnEnable() override { Show(); }
  void OnDisable() override { SetFocused(false); }
  void OnFrame() override;
  void SetFocused(bool isFocused);
  void Type(std::string_view keys);
  void Show();

  std::string _text;
  /// In characters.
  int _maxLength = 16;
  Ref<Text> _label;
  /// Shown while the field is empty and has no keyboard.
  Ref<GameObject> _placeholder;
  Ref<Graphic> _caret;

  bool _isFocused = false;

  REFLECT(TextField, Component, Changed, Submitted, _text, _maxLength, _label, _placeholder, _caret, Focus)
};

}  // namespace engine
