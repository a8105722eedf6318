/*
 * Passes clicks on while the button is interactable, and works out its squash from the time since
 * the last press or release, so no update runs each frame.
 */
#include "engine/ui/Button.h"

#include "engine/core/Time.h"
#include "engine/scene/Register.h"

namespace engine {

REGISTER(Button)

void Button::OnPointerClick(const PointerEvent&) {
  if (_interactable) OnClick();
}

void Button::SetPressed(bool isPressed) {
  if (isPressed == _isPressed) return;
  // However quick the tap, the release springs back from the full squash.
  _scaleAtChange = isPressed ? BranchScale() : _squash;
  _changedAt = Time::UnscaledNow();
  _isPressed = isPressed;
}

float Button::BranchScale() const {
  const auto age = static_cast<float>(Time::UnscaledNow() - _changedAt);
  const float rest = _isPressed ? _squash : 1;
  if (age > 0.6f) return rest;
  // A press settles without overshoot. A release swings: the cosine turns negative after about
  // 0.06 seconds, which takes the scale briefly past 1.
  const float remaining = _isPressed ? std::exp(-45 * age) : std::exp(-11 * age) * std::cos(26 * age);
  return rest + (_scaleAtChange - rest) * remaining;
}

}  // namespace engine
