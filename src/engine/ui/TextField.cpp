/*
 * Edits a line of text from typed keys while focused. One keyboard slot, shared by the fields,
 * names the holder and the frame whose keys were taken. Both TakeKeys and the holder's OnFrame go
 * through TakeKeysOnce, so whichever runs first gets the keys. Type filters them, and Show brings
 * the label, placeholder, caret and counter into line.
 */
#include "engine/ui/TextField.h"

#include "engine/core/Input.h"
#include "engine/core/Platform.h"
#include "engine/core/Time.h"
#include "engine/core/Utf8.h"
#include "engine/graphics/Font.h"
#include "engine/scene/Hooks.h"
#include "engine/scene/Register.h"

namespace engine {
namespace {

// In UTF-8 each byte after a character's first has the form 10xxxxxx.
bool ContinuesCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xc0) == 0x80; }
bool IsControl(char32_t code) { return code < ' ' || (code >= 0x7f && code < 0xa0); }

int CountCharacters(std::string_view text) {
  return static_cast<int>(std::count_if(text.begin(), text.end(), [](char byte) { return !ContinuesCharacter(byte); }));
}

// Drops the continuation bytes and then the lead byte, so a two-byte character goes whole. Empty
// text stays empty.
void RemoveLastCharacter(std::string& text) {
  while (!text.empty() && ContinuesCharacter(text.back())) text.pop_back();
  if (!text.empty()) text.pop_back();
}

struct Keyboard {
  Ref<TextField> holder;
  // Starts at -1, which no frame count from 0 up can match.
  std::int64_t takenInFrame = -1;
};

Keyboard& TheKeyboard() { return Runtime::Slot<Keyboard>(); }

}  // namespace

REGISTER(TextField)

void TextField::SetText(std::string text) {
  _text = std::move(text);
  Show();
}

void TextField::TakeKeys() {
  // A frozen field takes no keys, as it would not in its frame hook.
  TextField* holder = TheKeyboard().holder.Get();
  if (holder && !Runtime::Slot<Hooks>().IsFrozen(&holder->Owner())) holder->TakeKeysOnce();
}

void TextField::TakeKeysOnce() {
  Keyboard& keyboard = TheKeyboard();
  // Without this, keys taken early through TakeKeys would be typed again in OnFrame.
  if (keyboard.takenInFrame == Time::FrameCount()) return;
  keyboard.takenInFrame = Time::FrameCount();
  if (!Input::TypedText().empty()) Type(Input::TypedText());
}

void TextField::SetFocused(bool isFocused) {
  // Setting the same state again must not restart the blink or call the host.
  if (std::exchange(_isFocused, isFocused) == isFocused) return;
  Keyboard& keyboard = TheKeyboard();
  if (isFocused) {
    keyboard.holder = this;
  } else if (keyboard.holder.Get() == this) {
    // Cleared only by the field that holds it, so a field losing focus late does not take the
    // keyboard from its successor.
    keyboard.holder = nullptr;
  }
  _blinkFrom = Time::UnscaledNow();
  Runtime::Host().SetTextInput(isFocused);
  Show();
}

void TextField::OnFrame() {
  if (!_isFocused) return;
  // Lit for the first 0.6 of each second since _blinkFrom.
  if (_caret) _caret->SetTint(std::fmod(Time::UnscaledNow() - _blinkFrom, 1.0) < 0.6 ? kWhite : kClear);
  // Unless it has only now been given the keyboard, it has its keys already.
  TakeKeysOnce();

  const Touch* touch = Input::PrimaryTouch();
  if (Input::WasEnterPressed()) {
    // Focus goes first, so a Submitted handler that focuses the field again is not undone.
    SetFocused(false);
    Submitted(_text);
  } else if (touch && touch->ended && InterfaceAt(touch->start) != &Owner()) {
    // Not before the finger lifts: a keyboard that closes may move the button under it.
    SetFocused(false);
  }
}

void TextField::Type(std::string_view keys) {
  const Font& font = Runtime::Slot<Font>();
  // Edits a copy, so that the result can be compared with the old text at the end.
  std::string text = _text;
  while (!keys.empty()) {
    const std::string_view rest = keys;
    const char32_t code = TakeCharacter(keys);
    if (code == '\b') {
      RemoveLastCharacter(text);
    } else if (!IsControl(code) && font.Has(code) && CountCharacters(text) < _maxLength) {
      // TakeCharacter has moved keys past one character, so the difference in length is that
      // character's bytes: 5 left before and 3 after copies 2.
      text += rest.substr(0, rest.size() - keys.size());
    }
  }
  // Restarting the blink keeps the caret lit while typing.
  _blinkFrom = Time::UnscaledNow();
  // A letter and a backspace in one batch cancel out and raise no Changed.
  if (text == _text) return;
  SetText(std::move(text));
  Changed(_text);
}

void TextField::Show() {
  if (_label) _label->SetText(_text);
  if (_placeholder) _placeholder->SetActive(_text.empty() && !_isFocused);
  if (_caret) _caret->SetEnabled(_isFocused);
  if (!_counter) return;
  _counter->Owner().SetActive(_isFocused);
  // Remembers the counter's own colour before the first SetColor below overwrites it.
  if (!_counterColor) _counterColor = _counter->Color();
  const int length = CountCharacters(_text);
  _counter->SetText(fmt::format("{}/{}", length, _maxLength));
  _counter->SetColor(length >= _maxLength ? _fullColor : *_counterColor);
}

}  // namespace engine
