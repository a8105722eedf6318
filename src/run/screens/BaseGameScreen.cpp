/*
 * Takes a popup from its request, through activation by the queue, to the `Closed` signal that
 * gives up its turn.
 */
#include "run/screens/BaseGameScreen.h"

namespace run {

void BaseGameScreen::TryShow() { _screenManager->RequestShowScreen(*this); }

void BaseGameScreen::Show() {
  _isVisible = true;
  Owner().SetActive(true);
}

void BaseGameScreen::Hide() {
  _isVisible = false;
  Owner().SetActive(false);
  // Raised last, because a handler may open a screen, even this one, inside the call.
  Closed(*this);
}

}  // namespace run
