/*
 * Fades an image between two alphas as it is toggled, and rewrites the words of a label to match
 * the state.
 */
#include "foundation/widgets/ColorToggle.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/helpers/TextHelpers.h"

namespace foundation {
namespace {

constexpr float kFadeSeconds = 0.2f;

}  // namespace

REGISTER(ColorToggle)
REGISTER(ColorToggle_Text)

void ColorToggle::SetIsOn(bool isOn) {
  _isOn = isOn;
  const auto setAlpha = [this](float alpha) { _source->SetTint(_source->Tint().WithAlpha(alpha)); };
  _fade.Cancel();
  // Unscaled time lets the fade run while game time stands still.
  _fade = TweenValue(this, _source->Tint().a, isOn ? _on : _off, kFadeSeconds, setAlpha)
              .SetEase(Ease::Linear)
              .UseUnscaledTime();
}

void ColorToggle::Click() {
  SetIsOn(!_isOn);
  _action(_isOn);
}

void ColorToggle_Text::OnFrame() {
  // Both words pass through one placeholder: "Sound ON" becomes "Sound ***", and then "Sound OFF"
  // when the toggle is off.
  const std::string blanked = TextHelpers::Replace(TextHelpers::Replace(_source->Value(), "ON", "***"), "OFF", "***");
  _source->SetText(TextHelpers::Replace(blanked, "***", _colorToggle->IsOn() ? "ON" : "OFF"));
}

}  // namespace foundation
