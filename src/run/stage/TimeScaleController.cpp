/*
 * Puts the run's speed in force, and switches it when a purchased boost is toggled.
 */
#include "run/stage/TimeScaleController.h"

#include "progress/gamedata/GameData.h"

namespace run {

REGISTER(TimeScaleController)

void TimeScaleController::ReturnToGameSpeed() {
  UpdateGameSpeed();
  SetTimeScale(_gameTimeScale);
}

void TimeScaleController::ToggleBoost() {
  if (!GameData::IsGameBoostPurchased()) return;
  // Flipped first, since the speed is chosen from it.
  _isBoostActive.SetValue(!_isBoostActive.Value());
  ReturnToGameSpeed();
}

}  // namespace run
