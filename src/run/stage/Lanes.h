#pragma once

#include "run/core/GameClockListener.h"
#include "run/core/RunState.h"

namespace run {

class IGameEventManager;

class LanesManager final : public Component, public ILanesManager {
 public:
  GameObject& LaneNormal() const override { return *_laneNormal; }
  GameObject& LaneFast() const override { return *_laneFast; }
  GameObject& LaneStatic() const override { return *_laneStatic; }
  float GetCurrentDistance() const override { return -_laneNormal->LocalPosition().z; }

 private:
  Ref<GameObject> _laneNormal;
  Ref<GameObject> _laneFast;
  Ref<GameObject> _laneStatic;

  REFLECT(LanesManager, Component, _laneNormal, _laneFast, _laneStatic)
};

/// Carries its object towards the hero, faster during a star rush. Once started, only a paused clock stops it.
class TreadmillMovement final : public GameClockListener {
 public:
  void StartMovement();
  /// Replaces every factor in force, a star rush's too.
  void SetMultiplier(float multiplier) { _multiplier = multiplier; }
  void MultiplySpeed(float multiplier) { _multiplier *= multiplier; }

 private:
  void OnStart() override;
  void OnFrame() override;
  bool ToRegisterListenerOnStart() const override { return false; }
  void OnGameTimeUpdated(float currentTime) override;
  void Move(float baseSpeed);

  bool _isAutoStart = false;
  /// Moves at each tick; otherwise by the same step in each frame.
  bool _isGameClock = true;
  /// Speeds are per second; otherwise per move.
  bool _useDeltaTime = true;
  float _baseSpeedUpdate = 1;
  float _baseSpeedGameClock = 1;
  float _starRushSpeedMultiplier = 2;
  Injected<IGameEventManager> _eventManager;

  float _multiplier = 1;
  bool _isDisabled = true;

  REFLECT(TreadmillMovement, GameClockListener, _isAutoStart, _isGameClock, _useDeltaTime, _baseSpeedUpdate,
          _baseSpeedGameClock, _starRushSpeedMultiplier, _eventManager, StartMovement, SetMultiplier)
};

}  // namespace run
