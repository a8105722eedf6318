#include "run/screens/GameScreensManager.h"

#include "run/core/GameClock.h"
#include "run/core/GameEvents.h"
#include "run/core/RunState.h"
#include "run/screens/BaseGameScreen.h"

namespace run {

GameScreensManager::GameScreensManager(ITimeScaleController& timeScaleController, IGameEventManager& events)
    : _timeScaleController(timeScaleController) {
  events.RegisterListener(GameEventType::StageEnded, this, &GameScreensManager::OnRunEnded);
  events.RegisterListener(GameEventType::PlayerDied, this, &GameScreensManager::OnHeroDied);
  events.RegisterListener(GameEventType::ReviveClaimed, this, &GameScreensManager::OnRevived);
}

void GameScreensManager::RequestShowScreen(BaseGameScreen& screen) {
  if (_hasRunEnded) return;
  (_isHeroDown && !screen.ShowsWhileHeroIsDown() ? _heldWhileDown : _requests).emplace_back(&screen);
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
  if (screen.ToPauseGame() && !_hasRunEnded) {
    _timeScaleController.ReturnToGameSpeed();
    GameClock::Resume();
  }
  _activeScreen = nullptr;
  HandleRequests();
}

void GameScreensManager::OnHeroDied() {
  _isHeroDown = true;
  // A screen that asked before the death and has not had its turn waits too.
  std::erase_if(_requests, [this](const Ref<BaseGameScreen>& screen) {
    if (!screen || screen->ShowsWhileHeroIsDown()) return false;
    _heldWhileDown.push_back(screen);
    return true;
  });
}

void GameScreensManager::OnRevived() {
  _isHeroDown = false;
  _requests.insert(_requests.end(), _heldWhileDown.begin(), _heldWhileDown.end());
  _heldWhileDown.clear();
  HandleRequests();
}

void GameScreensManager::OnRunEnded() {
  _hasRunEnded = true;
  _requests.clear();
  _heldWhileDown.clear();
  if (_activeScreen) _activeScreen->Hide();
}

}  // namespace run
