#pragma once

#include "run/core/RunState.h"
#include "run/screens/BaseGameScreen.h"

namespace engine {
class Text;
}

namespace run {

/// Offers the speed boost, which is free and then owned for good.
class SpeedBoostScreen final : public BaseGameScreen {
 public:
  bool ToPauseGame() const override { return true; }
  void BuyBoost();

 private:
  Injected<ITimeScaleController> _timeScaleController;

  REFLECT(SpeedBoostScreen, BaseGameScreen, _timeScaleController, BuyBoost)
};

/// Shows the run's speed and switches it, or opens the offer while the boost is not owned.
class SpeedBoostHudButton final : public Component {
 public:
  void TryChangeSpeed();

 private:
  void OnStart() override;

  Ref<Text> _txtDisplay;
  Ref<SpeedBoostScreen> _speedBoostScreen;
  Injected<ITimeScaleController> _timeScaleController;

  REFLECT(SpeedBoostHudButton, Component, _txtDisplay, _speedBoostScreen, _timeScaleController, TryChangeSpeed)
};

}  // namespace run
