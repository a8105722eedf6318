#include "engine/animation/Curve.h"
#include "foundation/helpers/BetterRandom.h"
#include "run/core/TargetingHelper.h"
#include "run/projectiles/ProjectileBasicMovement.h"

namespace run {

/// Picks a spot ahead on its first tick and flies there on a blend of a straight line and a half circle.
class ProjectileMissileMovement final : public ProjectileBasicMovement {
  void InitOnEnable() override {
    ProjectileBasicMovement::InitOnEnable();
    _isMissileInitialized = false;
  }

  void Move() override {
    if (!std::exchange(_isMissileInitialized, true)) PlanPath();
    if (_totalDistance <= 0) return;
    _travelProgress += _speedCurve.Evaluate(_travelProgress / _totalDistance) * Flight().Speed();
    const float share = Clamp01(_travelProgress / _totalDistance);

    const Vec3 center = (_startPosition + Vec3(_targetPosition.x, _startPosition.y, _targetPosition.z)) / 2.f;
    const Vec3 onArc = center + Yaw((_goesLeft ? 180 : -180) * share) * (_startPosition - center);
    const Vec3 next = Lerp(Lerp(_startPosition, _targetPosition, share), onArc, _pathCurve.Evaluate(share));
    Flight().SetMovementVector(Normalized(next - Owner().Position()));
    Owner().SetPosition(next);
  }

  bool ToEndMovement() const override {
    // An arc stays at its start's height, so the end of the path counts as arriving too.
    return ProjectileBasicMovement::ToEndMovement() || _travelProgress >= _totalDistance ||
           Distance(Owner().Position(), _targetPosition) <= _minDistanceToTarget;
  }

  void PlanPath() {
    _startPosition = Owner().Position();
    _targetPosition = ChooseTarget();
    _travelProgress = 0;
    _totalDistance = Distance(_startPosition, _targetPosition);
    _goesLeft = BetterRandom::Bool();
  }

  Vec3 ChooseTarget() const {
    const Vec3 facing = Owner().Forward();
    if (_toSearchForDamageableTarget) {
      Collider* hits[5];
      const int count = Physics::OverlapSphere(
          _startPosition + facing * ((_minTargetDistance + _maxTargetDistance) / 2),
          (_maxTargetDistance - _minTargetDistance) / 2, TargetingHelper::DamageableLayerMaskValue(), hits);
      for (int i = 0; i < count; ++i) {
        if (IDamageable* target = nullptr; TargetingHelper::IsValidTarget(hits[i], target))
          return target->GetPosition();
      }
    }
    const Vec3 ahead = _startPosition + facing * BetterRandom::Range(_minTargetDistance, _maxTargetDistance);
    return {ahead.x, 0, ahead.z};
  }

  float _minTargetDistance = 5;
  float _maxTargetDistance = 8;
  bool _toSearchForDamageableTarget = true;
  float _minDistanceToTarget = 0.2f;
  /// Both over the share travelled: a factor on the speed, and from line (0) to arc (1).
  Curve _speedCurve = Curve::Constant(1);
  Curve _pathCurve;

  Vec3 _startPosition{0};
  Vec3 _targetPosition{0};
  float _totalDistance = 0;
  float _travelProgress = 0;
  bool _goesLeft = false;
  bool _isMissileInitialized = false;

  REFLECT(ProjectileMissileMovement, ProjectileBasicMovement, _minTargetDistance, _maxTargetDistance,
          _toSearchForDamageableTarget, _minDistanceToTarget, _speedCurve, _pathCurve)
};
REGISTER(ProjectileMissileMovement)

}  // namespace run
