#pragma once

#include "engine/animation/Curve.h"
#include "run/enemies/formations/Mover.h"

namespace run {

class AutoRotateGameClock final : public Mover {
  void OnGameTimeUpdated(float) override { Owner().Rotate(_speed, _space); }

  /// Degrees a tick.
  Vec3 _speed{0};
  Space _space = Space::Self;

  REFLECT(AutoRotateGameClock, Mover, _speed, _space)
};

/// Swings between two yaws, resting at each. The first rest counts from the start of the run.
class AutoRotatePingPongGameClock final : public Mover {
  enum class RotationState { WaitingAtMin, RotatingToMax, WaitingAtMax, RotatingToMin };

  void OnCreate() override;
  void OnGameTimeUpdated(float currentTime) override;
  /// Returns whether it has arrived.
  bool Swing(float from, float to, float elapsed);

  float _minAngle = 0;
  float _maxAngle = 90;
  /// Degrees a second.
  float _rotationSpeed = 30;
  Curve _moveCurve;
  float _timeAtMinAngle = 1;
  float _timeAtMaxAngle = 1;

  Quat _initialRotation = kNoRotation;
  RotationState _currentState = RotationState::WaitingAtMin;
  float _stateStartTime = 0;

  REFLECT(AutoRotatePingPongGameClock, Mover, _minAngle, _maxAngle, _rotationSpeed, _moveCurve, _timeAtMinAngle,
          _timeAtMaxAngle)
};

}  // namespace run
