#pragma once

#include "run/core/RunState.h"

namespace run {

/// Sets the engine's time scale for the run. What it set last stays in force after the scene has gone.
class TimeScaleController final : public Component, public ITimeScaleController {
 public:
  Reactive<bool>& IsBoostActive() override { return _isBoostActive; }
  void ReturnToGameSpeed() override;
  void DoubleSpeed() override { SetTimeScale(Time::Scale() * 2); }
  void ToggleBoost() override;
  void ResetSpeed() override { SetTimeScale(_defaultTimeScale); }

  /// Chooses the run's speed by the boost, without putting it in force.
  void UpdateGameSpeed() { _gameTimeScale = _isBoostActive.Value() ? _boostTimeScale : _defaultTimeScale; }
  void SetTimeScale(float target) { Time::SetScale(target); }

 private:
  void OnCreate() override { ReturnToGameSpeed(); }

  float _defaultTimeScale = 0.92f;
  float _boostTimeScale = 1.4f;

  Reactive<bool> _isBoostActive;
  float _gameTimeScale = 1;

  REFLECT(TimeScaleController, Component, _defaultTimeScale, _boostTimeScale)
};

}  // namespace run
