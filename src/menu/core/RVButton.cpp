/*
 * Switches its button off when enabled and again in every frame, so code that turns it on is soon
 * overruled.
 */
#include "menu/core/RVButton.h"

#include "engine/ui/Button.h"

namespace menu {

REGISTER(RVButton)

void RVButton::OnCreate() {
  if (!_button) _button = Owner().Get<Button>();
}

void RVButton::OnEnable() { _button->SetInteractable(false); }
void RVButton::OnFrame() { _button->SetInteractable(false); }

}  // namespace menu
