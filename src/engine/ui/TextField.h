#pragma once

#include <optional>
#include <string>

#include "engine/scene/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"

namespace engine {

/// One line that the player types. A tap gives it the keyboard, until Enter, a touch elsewhere or its disabling. It
/// takes only characters that the font can draw, up to its length, and while it has the keyboard its caret blinks and
/// its counter tells how much room is left.
class TextField final : public Component, public IPointerHandler {
 public:
  /// Both are raised by the player's typing only.
  Event<std::string> Changed;
  Event<std::string> Submitted;

  const std::string& Value() const { return _text; }
  void SetText(std::string text);
  void Focus() { SetFocused(IsActiveAndEnabled()); }

  void OnPointerClick(const PointerEvent&) override { Focus(); }

  /// Gives the keys of this frame to the field that has the keyboard before any touch of the frame is handled, so that
  /// a button pressed right after typing sees every key. The keys of a frame go to one field only.
  static void TakeKeys();

 private:
  void OnEnable() override { Show(); }
  void OnDisable() override { SetFocused(false); }
  void OnFrame() override;
  void SetFocused(bool isFocused);
  void TakeKeysOnce();
  void Type(std::string_view keys);
  void Show();

  std::string _text;
  /// In characters.
  int _maxLength = 16;
  Ref<Text> _label;
  /// Shown while the field is empty and has no keyboard.
  Ref<GameObject> _placeholder;
  Ref<Graphic> _caret;
  /// Shows the length and the limit, in `_fullColor` once the limit is reached.
  Ref<Text> _counter;
  engine::Color _fullColor{1, 0.36f, 0.42f, 1};

  bool _isFocused = false;
  /// The caret shows for a while from then, so that it is seen at once after each key.
  double _blinkFrom = 0;
  std::optional<engine::Color> _counterColor;

  REFLECT(TextField, Component, Changed, Submitted, _text, _maxLength, _label, _placeholder, _caret, _counter,
          _fullColor, Focus)
};

}  // namespace engine
