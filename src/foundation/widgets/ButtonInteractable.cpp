/*
 * Compares the button's state with the last one seen on each frame, and fades the graphic's tint
 * when they differ.
 */
#include "foundation/widgets/ButtonInteractable.h"

#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

namespace foundation {
namespace {

constexpr float kFadeSeconds = 0.03f;

}  // namespace

REGISTER(ButtonInteractable_Image)
REGISTER(ButtonInteractable_Text)

void ButtonInteractable::OnCreate() { _button = Owner().Get<Button>(); }

void ButtonInteractable::OnFrame() {
  if (_button->IsInteractable() == _interactable) return;
  _interactable = !_interactable;
  const auto setTint = [this](Color tint) { _source->SetTint(tint); };
  _fade.Cancel();
  // Starts from the current tint, so a change in mid-fade causes no jump.
  _fade = TweenValue(this, _source->Tint(), _interactable ? kWhite : _overlayColor, kFadeSeconds, setTint);
}

}  // namespace foundation
