#pragma once

#include "run/core/GameEvents.h"
#include "run/core/IInputDetector.h"
#include "run/core/Player.h"
#include "run/core/RunState.h"

namespace run {

/// The unseen point that the finger drags. It is locked until the first section, and moves under a pause too.
class PlayerMovementTarget final : public Component, public IPlayerMovementTarget {
 public:
  Reactive<bool>& IsMovementDisabled() override { return _isMovementDisabled; }
  Vec3 CurrentPosition() const override { return Owner().Position(); }

 private:
  void OnStart() override;
  void OnSectionStarted();
  void OnDelta(float delta);

  /// World units for each reference pixel of drag.
  float _speed = 5;
  float _minX = 0;
  float _maxX = 5;
  Injected<IGameEventManager> _eventManager;
  Injected<ISectionManager> _sectionManager;
  Injected<IInputDetector> _inputDetector;

  Reactive<bool> _isMovementDisabled{true};

  REFLECT(PlayerMovementTarget, Component, _speed, _minX, _maxX, _eventManager, _sectionManager, _inputDetector)
};

}  // namespace run
