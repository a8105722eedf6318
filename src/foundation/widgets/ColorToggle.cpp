#include "foundation/widgets/ColorToggle.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace foundation {
namespace {

constexpr float kFadeSeconds = 0.2f;

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

}  // namespace

REGISTER(ColorToggle)
REGISTER(ColorToggle_Text)

void ColorToggle::SetIsOn(bool isOn) {
  _isOn = isOn;
  const auto setAlpha = [this](float alpha) { _source->SetTint(_source->Tint().WithAlpha(alpha)); };
  _fade.Cancel();
  _fade = TweenValue(this, _source->Tint().a, isOn ? _on : _off, kFadeSeconds, setAlpha)
              .SetEase(Ease::Linear)
              .UseUnscaledTime();
}

void ColorToggle::Click() {
  SetIsOn(!_isOn);
  _action(_isOn);
}

void ColorToggle_Text::OnFrame() {
  std::string text = _source->Value();
  ReplaceAll(text, "ON", "***");
  ReplaceAll(text, "OFF", "***");
  ReplaceAll(text, "***", _colorToggle->IsOn() ? "ON" : "OFF");
  _source->SetText(text);
}

}  // namespace foundation
