#pragma once

#include "engine/animation/Curve.h"
#include "run/core/IInputDetector.h"
#include "run/core/Player.h"
#include "run/core/RunState.h"

namespace run {

/// Draws back, seats the hero, is aimed by dragging and throws when the finger lifts. It throws once, and then leaves
/// on the fast lane.
class SlingshotController final : public Component {
 public:
  Event<> AimStarted;
  Event<> Released;

  /// Draws back without waiting for a touch.
  void StartAimAnimation();

  bool IsAiming() const { return _phase == Phase::Aiming; }
  Vec3 PouchPosition() const { return _center->Position(); }
  /// The world point through which every throw goes.
  Vec3 AimTarget() const { return _posDirectionTarget; }

 private:
  enum class Phase { Waiting, DrawingBack, Aiming, Spent };

  void OnStart() override;
  void OnFixedStep() override;
  void OnInputStarted();
  void OnDelta(float delta);
  void OnInputEnded();
  Routine DrawBack();
  void Throw();
  void MoveToFastLane();

  /// The pouch.
  Ref<GameObject> _center;
  Ref<GameObject> _posPlayer;
  float _startAnimationDuration = 1;
  Vec3 _startAnimationOffset{0, 0, -1};
  /// World units for each reference pixel of drag.
  float _deltaMultiplier = 0.1f;
  float _centerMinX = -2;
  float _centerMaxX = 2;
  Vec3 _posDirectionTarget{0, 0, 1};
  float _releaseAnimationDuration = 0.3f;
  Curve _releasePositionCurve;
  Vec3 _localPosCenterEnd{0};
  float _throwDistance = 3;
  float _delayMoveToFastLane = 0.5f;
  Lazy<IPlayerTransform> _playerTransform;
  Injected<IInputDetector> _inputDetector;
  Injected<ILanesManager> _lanesManager;

  Phase _phase = Phase::Waiting;
  bool _isTouchOnPopup = false;

  REFLECT(SlingshotController, Component, AimStarted, Released, _center, _posPlayer, _startAnimationDuration,
          _startAnimationOffset, _deltaMultiplier, _centerMinX, _centerMaxX, _posDirectionTarget,
          _releaseAnimationDuration, _releasePositionCurve, _localPosCenterEnd, _throwDistance, _delayMoveToFastLane,
          _playerTransform, _inputDetector, _lanesManager, StartAimAnimation)
};

}  // namespace run
