#pragma once

#include "engine/animation/Tween.h"
#include "engine/graphics/TrailRenderer.h"
#include "run/core/Player.h"
#include "run/effects/ExplodeOnEvent.h"

namespace run {

/// The hero's leap: up and forward, a blast, and back to its line with the road. It alone writes `IsPlayerJumping`,
/// which holds for as long as the model is in the air.
class PlayerJump final : public Component, public IPlayerJump {
 public:
  void Jump() override;

 private:
  void OnCreate() override;
  void OnStart() override;
  Routine Fly();
  /// 0 is the ground and 1 the top of the jump.
  void ShowHeight(float share);
  void MoveBack();

  Ref<GameObject> _spriteTransform;
  Ref<GameObject> _shadowTransform;
  Ref<TrailRenderer> _trail;
  Ref<ExplodeOnEvent> _jumpAoe;
  float _aoeDelay = 1;
  Vec3 _modelMaxPosition{0, 1.5f, 0};
  Vec3 _modelMaxScale{1.5f, 0.5f, 1.5f};
  Vec3 _shadowMaxPosition{0, 0.1f, 0};
  Vec3 _shadowMaxScale{1.5f};
  float _jumpDuration = 0.5f;
  Curve _jumpAnimationCurve;
  /// The share of the full height up to which the trail is laid.
  float _trailTreshold = 0.05f;
  float _zEndPoint = 0.5f;
  Curve _zMovementCurve;
  float _zMovementDuration = 0.5f;
  float _moveBackOnAnimationPrecentage = 0.5f;
  Curve _moveBackCurve;
  /// These two multiply to the speed of the way back.
  float _moveBackMulti = 1;
  float _treadmileMulti = 1;
  Injected<GameplayProperties> _gameplayProperties;

  float _initalZposition = 0;
  Pose _modelInitial;
  Pose _shadowInitial;
  Tween _tweenMoveForward;
  Tween _tweenMoveBackwards;

  REFLECT(PlayerJump, Component, _spriteTransform, _shadowTransform, _trail, _jumpAoe, _aoeDelay, _modelMaxPosition,
          _modelMaxScale, _shadowMaxPosition, _shadowMaxScale, _jumpDuration, _jumpAnimationCurve, _trailTreshold,
          _zEndPoint, _zMovementCurve, _zMovementDuration, _moveBackOnAnimationPrecentage, _moveBackCurve,
          _moveBackMulti, _treadmileMulti, _gameplayProperties)
};

}  // namespace run
