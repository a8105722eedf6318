/*
 * Takes the slingshot from waiting through drawing back and aiming to spent. A touch or a direct
 * call starts the draw-back routine, which seats the hero and opens the aiming; drags then shift
 * the pouch sideways, and lifting the finger throws. Drags and lifts have no effect outside the
 * aiming phase.
 */
#include "run/stage/special/SlingshotController.h"

#include "engine/animation/Tween.h"
#include "run/core/Drag.h"
#include "run/core/Formation.h"
#include "run/core/GameClock.h"

namespace run {

REGISTER(SlingshotController)

void SlingshotController::OnStart() {
  _inputDetector->InputStarted().Subscribe(this, &SlingshotController::OnInputStarted);
  _inputDetector->OnDelta().Subscribe(this, &SlingshotController::OnDelta);
  _inputDetector->InputEnded().Subscribe(this, &SlingshotController::OnInputEnded);
}

void SlingshotController::OnFixedStep() {
  if (IsAiming()) _center->SetRotation(LookRotation(_posDirectionTarget - PouchPosition()));
}

void SlingshotController::OnInputStarted() {
  _isTouchOnPopup = GameClock::IsPaused();
  if (_phase == Phase::Waiting) StartAimAnimation();
}

void SlingshotController::OnDelta(float delta) {
  if (!IsAiming()) return;
  Vec3 position = PouchPosition();
  // With the defaults, a drag of 10 reference pixels moves the pouch by 1, but from 1.5 it stops
  // at 2.
  position.x = Clamp(position.x + _deltaMultiplier * ToReferencePixels(delta), _centerMinX, _centerMaxX);
  _center->SetPosition(position);
}

void SlingshotController::OnInputEnded() {
  // A tap on a popup is not a throw, even the one that has just closed it.
  if (IsAiming() && !_isTouchOnPopup && !GameClock::IsPaused()) Throw();
}

void SlingshotController::StartAimAnimation() { StartRoutine(this, DrawBack()); }

Routine SlingshotController::DrawBack() {
  _phase = Phase::DrawingBack;
  const Vec3 from = PouchPosition();
  const Vec3 to = from + _startAnimationOffset;
  for (float elapsed = 0; elapsed < _startAnimationDuration;) {
    elapsed += Time::Delta();
    _center->SetPosition(Lerp(from, to, elapsed / _startAnimationDuration));
    co_await NextFrame();
  }
  // The last step can run past the duration, and a duration of 0 skips the loop, so the end point
  // is set here.
  _center->SetPosition(to);

  _playerTransform->SetPosition(_posPlayer->Position());
  _playerTransform->SetParent(_posPlayer);
  _phase = Phase::Aiming;
  AimStarted();
}

void SlingshotController::Throw() {
  // From here on drags no longer move the pouch, which would disturb the release tween.
  _phase = Phase::Spent;
  _playerTransform->SetParent(nullptr);
  _playerTransform->ResetRotation();
  const Vec3 direction = Normalized(_posDirectionTarget - PouchPosition());
  // The target gives only the direction. From a pouch at (0, 0, -1), a target of (0, 0, 1) and a
  // distance of 3 land the hero at (0, 0, 2), beyond the target.
  _playerTransform->LaunchToPosition(PouchPosition() + direction * _throwDistance);
  TweenLocalPosition(*_center, _localPosCenterEnd, _releaseAnimationDuration).SetEase(_releasePositionCurve);
  Released();
  GameClock::InvokeByGameTimer(this, _delayMoveToFastLane, [this] { MoveToFastLane(); });
}

void SlingshotController::MoveToFastLane() {
  // The whole formation changes lane, not just the slingshot. Without a layout among the parents,
  // nothing moves.
  if (const auto* formation = dynamic_cast<Component*>(Owner().GetInParents<IEnemiesLayout>())) {
    formation->Owner().SetParent(&_lanesManager->LaneFast());
  }
}

}  // namespace run
