/*
 * Plays the leap as two movements side by side. Fly moves the model and its shadow along a curve
 * and holds IsPlayerJumping meanwhile, while tweens carry the hero forward and later back to the
 * depth stored at creation. A pause reaches the tweens through the clock's signals and Fly through
 * its own check in each frame.
 */
#include "run/hero/PlayerJump.h"

#include "run/core/GameClock.h"

namespace run {
namespace {

constexpr int kAxisZ = 2;

void Blend(GameObject& object, const Pose& from, Vec3 position, Vec3 scale, float share) {
  object.SetLocalPosition(Lerp(from.position, position, share));
  object.SetLocalScale(Lerp(from.scale, scale, share));
}

}  // namespace

REGISTER(PlayerJump)

void PlayerJump::OnCreate() {
  _initalZposition = Owner().Position().z;
  _modelInitial = _spriteTransform->LocalPose();
  _shadowInitial = _shadowTransform->LocalPose();
}

void PlayerJump::OnStart() {
  GameClock::Paused().Subscribe(this, [this] {
    _tweenMoveForward.Pause();
    _tweenMoveBackwards.Pause();
  });
  GameClock::Resumed().Subscribe(this, [this] {
    _tweenMoveForward.Resume();
    _tweenMoveBackwards.Resume();
  });
}

void PlayerJump::Jump() {
  if (_gameplayProperties->IsPlayerJumping().Value()) return;
  // The way back of the last jump may still be running, and would move the same axis as the new
  // tween.
  CancelTweens(&Owner());
  StartRoutine(this, Fly());
  _tweenMoveForward = TweenPositionAxis(Owner(), kAxisZ, Owner().Position().z + _zEndPoint, _zMovementDuration)
                          .SetEase(_zMovementCurve);
  GameClock::InvokeByGameTimer(this, _moveBackOnAnimationPrecentage * _jumpDuration, [this] { MoveBack(); });
}

Routine PlayerJump::Fly() {
  _gameplayProperties->IsPlayerJumping().SetValue(true);
  GameClock::InvokeByGameTimer(this, _aoeDelay, [this] { _jumpAoe->Explode(); });
  for (float elapsed = 0; elapsed < _jumpDuration;) {
    if (!GameClock::IsPaused()) {
      ShowHeight(_jumpAnimationCurve.Evaluate(elapsed / _jumpDuration));
      elapsed += Time::Delta();
    }
    co_await NextFrame();
  }
  // The loop ends before the curve is read at its end, so the ground pose is set here.
  ShowHeight(0);
  _trail->SetEmitting(true);
  _gameplayProperties->IsPlayerJumping().SetValue(false);
}

void PlayerJump::ShowHeight(float share) {
  Blend(*_spriteTransform, _modelInitial, _modelMaxPosition, _modelMaxScale, share);
  Blend(*_shadowTransform, _shadowInitial, _shadowMaxPosition, _shadowMaxScale, share);
  // With a top height of 1.5 and a threshold of 0.05, the trail is laid up to a height of 0.075.
  _trail->SetEmitting(_spriteTransform->LocalPosition().y <= _modelMaxPosition.y * _trailTreshold);
}

void PlayerJump::MoveBack() {
  // Distance over speed: 0.5 to cover at a speed of 1 times 1 takes 0.5 seconds.
  const float seconds = std::abs(Owner().Position().z - _initalZposition) / (_treadmileMulti * _moveBackMulti);
  _tweenMoveBackwards = TweenPositionAxis(Owner(), kAxisZ, _initalZposition, seconds).SetEase(_moveBackCurve);
}

}  // namespace run
