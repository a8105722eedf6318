#pragma once

#include <deque>

#include "run/core/Screens.h"

namespace run {

class IGameEventManager;
class ITimeScaleController;

/// The queue of popups, shown one at a time in the order they were asked for. Once the run is lost it is shut: what
/// still waits is dropped and nothing more opens, so that no choice is offered for a run that is over.
class GameScreensManager final : public Object, public IScreenManager {
 public:
  GameScreensManager(ITimeScaleController& timeScaleController, IGameEventManager& events);

  void RequestShowScreen(BaseGameScreen& screen) override;
  bool IsPausingGame() const override;

 private:
  void HandleRequests();
  void OnScreenClosed(BaseGameScreen& screen);
  void OnRunLost();

  ITimeScaleController& _timeScaleController;
  std::deque<Ref<BaseGameScreen>> _requests;
  Ref<BaseGameScreen> _activeScreen;
  bool _isRunLost = false;
};

}  // namespace run
