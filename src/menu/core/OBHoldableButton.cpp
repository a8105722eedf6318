/*
 * Follows each press with a routine that turns it from a possible tap into a hold, then raises
 * hold ticks until the press ends. Lifting the finger, disabling the component and switching the
 * button off all end in `StopButtonInteraction`, which raises either the release or the tap. The
 * times set on pointer down drive both the threshold and the first tick.
 */
#include "menu/core/OBHoldableButton.h"

namespace menu {

REGISTER(OBHoldableButton)

void OBHoldableButton::OnPointerDown(const PointerEvent&) {
  if (!AcceptsPresses()) return;
  _clickStartTime = _lastInvokeTime = Time::Now();
  _isPressing = _isInside = true;
  _isHold = false;
  ResetCooldown();
  // A press that arrives while another is still followed replaces it, so two routines never raise
  // events side by side.
  _press.Cancel();
  _press = StartRoutine(this, FollowPress());
}

Routine OBHoldableButton::FollowPress() {
  while (_isPressing) {
    if (!AcceptsPresses()) {
      StopButtonInteraction();
    } else if (!_isHold) {
      // Only the press time has been stored so far, so the first tick is measured from the press,
      // not from the hold's start. With the cooldown on and the default values, the hold starts
      // after 0.2 s and first ticks after 0.5 s.
      _isHold = Time::Now() - _clickStartTime >= _tapThreshold;
      if (_isHold) Raise(OnHoldStart, "hold start");
    } else if (IsInvokeTime()) {
      Raise(OnHold, "hold");
      IncreaseCooldown();
      _lastInvokeTime = Time::Now();
    }
    co_await NextFrame();
  }
}

void OBHoldableButton::StopButtonInteraction() {
  // The press ends first, since a handler may well stop or disable the button again.
  if (!std::exchange(_isPressing, false)) return;
  _press.Cancel();
  if (std::exchange(_isHold, false)) return Raise(OnHoldRelease, "hold release");
  if (_isInside) Raise(OnTap, "tap");
}

void OBHoldableButton::ResetCooldown() { _currentCooldown = _cooldownStart; }

bool OBHoldableButton::IsInvokeTime() const {
  return !_hasHoldInvokeEventCooldown || _currentCooldown <= Time::Now() - _lastInvokeTime;
}

// Despite the name, the wait gets shorter with the default values: 0.5, 0.25, 0.125, then 0.1,
// where `_cooldownEnd` stops it.
void OBHoldableButton::IncreaseCooldown() {
  _currentCooldown = std::max(_currentCooldown * _cooldownMultiple, _cooldownEnd);
}

void OBHoldableButton::Raise(Event<>& event, const char* what) {
  if (_debugMode) Log::Info("{} button {}", Owner().Name(), what);
  event();
}

}  // namespace menu
