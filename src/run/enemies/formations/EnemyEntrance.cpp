#include "run/enemies/formations/EnemyEntrance.h"

namespace run {

REGISTER(EnemyEntrance)

void EnemyEntrance::OnEnable() {
  Mover::OnEnable();
  _isInitialized = false;
}

void EnemyEntrance::OnGameTimeUpdated(float currentTime) {
  // The tick that was under way when it was switched off still arrives.
  if (!IsActiveAndEnabled()) return;
  if (!std::exchange(_isInitialized, true)) {
    _startTime = currentTime;
    _startPosition = Owner().LocalPosition();
    Started();
  }
  const float progress = _moveDuration > 0 ? (currentTime - _startTime) / _moveDuration : 1;
  Owner().SetLocalPosition(_startPosition + _distanceToMove * Clamp01(_moveCurve.Evaluate(progress)));
  if (progress < 1) return;
  UnregisterListener();
  Ended();
}

}  // namespace run
