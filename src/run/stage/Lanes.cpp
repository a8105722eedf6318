/*
 * Moves an object along the road, by game clock ticks or by frames as _isGameClock selects. Both
 * ways end in Move, and star rush events scale the one multiplier it reads.
 */
#include "run/stage/Lanes.h"

#include "run/core/GameEvents.h"

namespace run {

REGISTER(LanesManager)
REGISTER(TreadmillMovement)

void TreadmillMovement::OnStart() {
  if (_isAutoStart) StartMovement();
  _eventManager->RegisterListener(GameEventType::StarRushStart, this,
                                  [this] { MultiplySpeed(_starRushSpeedMultiplier); });
  // Dividing by the factor, not resetting to 1, keeps other changes made through MultiplySpeed.
  _eventManager->RegisterListener(GameEventType::StarRushEnd, this,
                                  [this] { MultiplySpeed(1 / _starRushSpeedMultiplier); });
}

void TreadmillMovement::StartMovement() {
  _isDisabled = false;
  RegisterListener();
}

void TreadmillMovement::OnGameTimeUpdated(float) {
  if (_isGameClock) Move(_baseSpeedGameClock);
}

void TreadmillMovement::OnFrame() {
  if (!_isDisabled && !_isGameClock && !GameClock::IsPaused()) Move(_baseSpeedUpdate);
}

void TreadmillMovement::Move(float baseSpeed) {
  Owner().Translate(-kForward * (baseSpeed * _multiplier * (_useDeltaTime ? Time::kFixedStep : 1)));
}

}  // namespace run
