/*
 * Turns objects on game time, either by a constant step or back and forth between two yaws. The
 * back-and-forth one is a cycle of four states: each tick measures the time since the state began,
 * and a state ends when its rest is over or its swing has arrived.
 */
#include "run/enemies/formations/Rotators.h"

namespace run {

REGISTER(AutoRotateGameClock)
REGISTER(AutoRotatePingPongGameClock)

void AutoRotatePingPongGameClock::OnCreate() {
  _initialRotation = Owner().LocalRotation();
  // Matches the initial state, which rests at the minimum.
  Owner().SetLocalRotation(_initialRotation * Yaw(_minAngle));
}

void AutoRotatePingPongGameClock::OnGameTimeUpdated(float currentTime) {
  const float elapsed = currentTime - _stateStartTime;
  const auto enter = [&](RotationState state) {
    _currentState = state;
    _stateStartTime = currentTime;
  };
  switch (_currentState) {
    case RotationState::WaitingAtMin:
      if (elapsed >= _timeAtMinAngle) enter(RotationState::RotatingToMax);
      break;
    case RotationState::RotatingToMax:
      if (Swing(_minAngle, _maxAngle, elapsed)) enter(RotationState::WaitingAtMax);
      break;
    case RotationState::WaitingAtMax:
      if (elapsed >= _timeAtMaxAngle) enter(RotationState::RotatingToMin);
      break;
    case RotationState::RotatingToMin:
      if (Swing(_maxAngle, _minAngle, elapsed)) enter(RotationState::WaitingAtMin);
      break;
  }
}

bool AutoRotatePingPongGameClock::Swing(float from, float to, float elapsed) {
  // From 0 to 90 at 30 a second takes 3 seconds, so 1.5 seconds in gives 0.5. The curve bends only
  // the angle; arrival is judged on this unbent progress.
  const float progress = Clamp01(elapsed * _rotationSpeed / std::abs(to - from));
  Owner().SetLocalRotation(_initialRotation * Yaw(Lerp(from, to, _moveCurve.Evaluate(progress))));
  return progress >= 1;
}

}  // namespace run
