#include "engine/animation/Curve.h"
#include "foundation/helpers/BetterRandom.h"
#include "run/core/GameClock.h"
#include "run/core/Player.h"
#include "run/projectiles/ProjectileBasicMovement.h"

namespace run {

/// Flies out along curves to a point on the road's middle line, then back, homing on the hero for the last stretch.
/// Each way has three curves over its progress: the share of the way along z and along x, and a swing aside.
class ProjectileBoomerangMovement final : public ProjectileBasicMovement {
  void InitOnEnable() override {
    ProjectileBasicMovement::InitOnEnable();
    BeginLeg(GameClock::CurrentGameTime());
    _isReturning = _isLerp = false;
    _isMovingLeft = Flight().SpawnData().Direction.x < 0;
    const float reach = BetterRandom::Range(_targetMinMaxDistanceZ.x, _targetMinMaxDistanceZ.y);
    _targetPoint = {0, _startPosition.y, _startPosition.z + reach};
  }

  void UpdateBehaviour(float currentTime) override { _isReturning ? FlyBack(currentTime) : FlyOut(currentTime); }

  void BeginLeg(float currentTime) {
    _startTime = currentTime;
    _startPosition = Owner().Position();
  }

  void FlyOut(float currentTime) {
    const float progress = (currentTime - _startTime) / _durationForward;
    Follow(_targetPoint, progress, _curveForwardZ, _curveForwardOriginX, _curveForwardAddedX, _isMovingLeft);
    // The curves run on the ground, so one thrown from higher up than its size would never come close enough.
    if (!IsAt(_targetPoint) && progress < 1) return;
    _isReturning = true;
    BeginLeg(currentTime);
  }

  void FlyBack(float currentTime) {
    const Vec3 hero = _playerHealth->CurrentPosition();
    const float progress = (currentTime - _startTime) / _durationBackward;
    if (!_isLerp && progress >= _minProgressToForceLerpToPlayer) {
      _isLerp = true;
      _startTime = currentTime;
    }
    if (_isLerp) {
      Owner().SetPosition(Lerp(Owner().Position(), hero, (currentTime - _startTime) / _lerpDuration));
    } else {
      Follow(hero, progress, _curveBackward, _curveBackwardOriginX, _curveBackwardAddedX, !_isMovingLeft);
    }
    if (_disableOnReturnEnd && IsAt(hero)) EndFlight();
  }

  void Follow(Vec3 target, float progress, const Curve& z, const Curve& originX, const Curve& addedX, bool isMirrored) {
    const float swing = isMirrored ? -addedX.Evaluate(progress) : addedX.Evaluate(progress);
    Owner().SetPosition({Lerp(_startPosition.x, target.x, originX.Evaluate(progress)) + swing, 0,
                         Lerp(_startPosition.z, target.z, z.Evaluate(progress))});
  }

  bool IsAt(Vec3 point) const { return Distance(Owner().Position(), point) <= GetCollisionRadius(); }

  Vec2 _targetMinMaxDistanceZ{0};
  float _durationForward = 2;
  Curve _curveForwardZ, _curveForwardOriginX, _curveForwardAddedX = Curve::Constant(0);
  float _durationBackward = 2;
  Curve _curveBackward, _curveBackwardOriginX, _curveBackwardAddedX = Curve::Constant(0);
  bool _disableOnReturnEnd = true;
  float _minProgressToForceLerpToPlayer = 0.8f;
  float _lerpDuration = 0.3f;
  Lazy<IPlayerHealth> _playerHealth;

  float _startTime = 0;
  Vec3 _targetPoint{0};
  Vec3 _startPosition{0};
  bool _isMovingLeft = false;
  bool _isReturning = false;
  bool _isLerp = false;

  REFLECT(ProjectileBoomerangMovement, ProjectileBasicMovement, _targetMinMaxDistanceZ, _durationForward,
          _curveForwardZ, _curveForwardOriginX, _curveForwardAddedX, _durationBackward, _curveBackward,
          _curveBackwardOriginX, _curveBackwardAddedX, _disableOnReturnEnd, _minProgressToForceLerpToPlayer,
          _lerpDuration, _playerHealth)
};
REGISTER(ProjectileBoomerangMovement)

}  // namespace run
