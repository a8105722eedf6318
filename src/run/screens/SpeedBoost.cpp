/*
 * Toggles the boost for a player who owns it and otherwise opens the offer; accepting that records
 * the ownership, toggles the boost at once and closes the screen, so later presses switch
 * directly.
 */
#include "run/screens/SpeedBoost.h"

#include "engine/ui/Text.h"
#include "progress/gamedata/GameData.h"

namespace run {

REGISTER(SpeedBoostScreen)
REGISTER(SpeedBoostHudButton)

void SpeedBoostScreen::BuyBoost() {
  GameData::SetIsGameBoostPurchased(true);
  _timeScaleController->ToggleBoost();
  Hide();
}

void SpeedBoostHudButton::OnStart() {
  _timeScaleController->IsBoostActive().Subscribe(this,
                                                  [this](bool isOn) { _txtDisplay->SetText(isOn ? "x2" : "x1"); });
}

void SpeedBoostHudButton::TryChangeSpeed() {
  if (GameData::IsGameBoostPurchased()) {
    _timeScaleController->ToggleBoost();
  } else {
    _speedBoostScreen->TryShow();
  }
}

}  // namespace run
