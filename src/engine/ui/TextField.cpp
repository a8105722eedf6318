#include "engine/ui/TextField.h"

#include "engine/core/Input.h"
#include "engine/core/Platform.h"
#include "engine/core/Time.h"
#include "engine/scene/Register.h"

namespace engine {
namespace {

bool ContinuesCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xc0) == 0x80; }
bool IsControl(char byte) { return static_cast<unsigned char>(byte) < ' ' || byte == '\x7f'; }

void RemoveLastCharacter(std::string& text) {
  while (!text.empty() && ContinuesCharacter(text.back())) text.pop_back();
  if (!text.empty()) text.pop_back();
}

}  // namespace

REGISTER(TextField)

void TextField::SetText(std::string text) {
  _text = std::move(text);
  Show();
}

void TextField::SetFocused(bool isFocused) {
  if (std::exchange(_isFocused, isFocused) == isFocused) return;
  Runtime::Host().SetTextInput(isFocused);
  Show();
}

void TextField::OnFrame() {
  if (!_isFocused) return;
  if (_caret) _caret->SetTint(std::fmod(Time::UnscaledNow(), 1.0) < 0.6 ? kWhite : kClear);
  if (!Input::TypedText().empty()) Type(Input::TypedText());

  const Touch* touch = Input::PrimaryTouch();
  if (Input::WasEnterPressed()) {
    SetFocused(false);
    Submitted(_text);
  } else if (touch && touch->ended && InterfaceAt(touch->start) != &Owner()) {
    // Not before the finger lifts: a keyboard that closes may move the button under it.
    SetFocused(false);
  }
}

void TextField::Type(std::string_view keys) {
  std::string text = _text;
  bool isRefused = false;
  for (const char key : keys) {
    if (key == '\b') RemoveLastCharacter(text);
    if (!ContinuesCharacter(key)) {
      const auto length = std::count_if(text.begin(), text.end(), [](char byte) { return !ContinuesCharacter(byte); });
      isRefused = IsControl(key) || length >= _maxLength;
    }
    if (!isRefused) text += key;
  }
  if (text == _text) return;
  SetText(std::move(text));
  Changed(_text);
}

void TextField::Show() {
  if (_label) _label->SetText(_text);
  if (_placeholder) _placeholder->SetActive(_text.empty() && !_isFocused);
  if (_caret) _caret->SetEnabled(_isFocused);
}

}  // namespace engine
