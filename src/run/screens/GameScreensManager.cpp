/*
 * Opens queued popups one by one and stops the game clock for those that ask for it. New requests
 * and closed screens both lead to `HandleRequests`, which moves the front request into
 * `_activeScreen` if that is empty. The `Closed` signal of the active screen frees the place.
 */
#include "run/screens/GameScreensManager.h"

#include "run/core/GameClock.h"
#include "run/core/GameEvents.h"
#include "run/core/RunState.h"
#include "run/screens/BaseGameScreen.h"

namespace run {

GameScreensManager::GameScreensManager(ITimeScaleController& timeScaleController, IGameEventManager& events)
    : _timeScaleController(timeScaleController) {
  events.RegisterListener(GameEventType::GameLost, this, &GameScreensManager::OnRunLost);
}

void GameScreensManager::RequestShowScreen(BaseGameScreen& screen) {
  if (_isRunLost) return;
  _requests.emplace_back(&screen);
  HandleRequests();
}

bool GameScreensManager::IsPausingGame() const { return _activeScreen && _activeScreen->ToPauseGame(); }

void GameScreensManager::HandleRequests() {
  if (_requests.empty() || _activeScreen) return;
  _activeScreen = _requests.front();
  _requests.pop_front();

  // Showing comes last, because a screen with nothing to offer closes inside that call.
  _activeScreen->Closed.Subscribe(this, &GameScreensManager::OnScreenClosed);
  if (_activeScreen->ToPauseGame()) {
    GameClock::Pause();
    _timeScaleController.ResetSpeed();
  }
  _activeScreen->Show();
}

void GameScreensManager::OnScreenClosed(BaseGameScreen& screen) {
  screen.Closed.Unsubscribe(this);
  // Undoes the pause in reverse order. `ToPauseGame` must answer as it did at the opening, or the
  // clock would stay paused or be resumed without a pause.
  if (screen.ToPauseGame()) {
    _timeScaleController.ReturnToGameSpeed();
    GameClock::Resume();
  }
  // Emptied before the next request is handled, since `HandleRequests` does nothing while a screen
  // is active.
  _activeScreen = nullptr;
  HandleRequests();
}

void GameScreensManager::OnRunLost() {
  _isRunLost = true;
  // A screen that is already open is left alone and still restores the clock when it closes.
  _requests.clear();
}

}  // namespace run
