#pragma once

#include <deque>

#include "run/core/Screens.h"

namespace run {

class IGameEventManager;
class ITimeScaleController;

/// The queue of popups. The end of the run shuts it for good: nothing opens over the end screen or restarts the clock.
/// From the hero's death to a revive, other screens are held back; a run that is lost drops them.
class GameScreensManager final : public Object, public IScreenManager {
 public:
  GameScreensManager(ITimeScaleController& timeScaleController, IGameEventManager& events);

  void RequestShowScreen(BaseGameScreen& screen) override;
  bool IsPausingGame() const override;

 private:
  void HandleRequests();
  void OnScreenClosed(BaseGameScreen& screen);
  void OnRunEnded();
  void OnHeroDied();
  void OnRevived();

  ITimeScaleController& _timeScaleController;
  std::deque<Ref<BaseGameScreen>> _requests;
  std::deque<Ref<BaseGameScreen>> _heldWhileDown;
  bool _isHeroDown = false;
  Ref<BaseGameScreen> _activeScreen;
  bool _hasRunEnded = false;
};

}  // namespace run
