#pragma once

#include "engine/physics/Physics.h"
#include "run/projectiles/ProjectileBehaviour.h"

namespace run {

class IProjectileRaycastDetector {
 public:
  virtual ~IProjectileRaycastDetector() = default;
  virtual int MaxTargetToHit() const = 0;
  virtual Signal<Collider&>& EnemyDetected() = 0;
  /// Gates are looked for only while this has a subscriber.
  virtual Signal<Collider&>& GateDetected() = 0;
};

/// Sweeps the way that the shot has come since its last tick and announces what lay on it, nearest first. List it
/// after the movement, which places the shot at its start.
class ProjectileRaycastDetector final : public ProjectileBehaviour, public IProjectileRaycastDetector {
 public:
  int MaxTargetToHit() const override { return _maxTargetsToDetect; }
  Signal<Collider&>& EnemyDetected() override { return _enemyDetected; }
  Signal<Collider&>& GateDetected() override { return _gateDetected; }

 private:
  bool ToRegisterUpdate() const override { return true; }
  void InitOnEnable() override { _lastPosition = Owner().Position(); }
  void UpdateBehaviour(float currentTime) override;
  std::span<CastHit> UpdateTargetsInRaycast();
  void InvokeTargetsInRaycast(std::span<CastHit> hits);

  int _maxTargetsToDetect = 50;
  bool _detectEnemies = true;
  /// Sweeps with the weapon's size, and otherwise with `_raycastRadius`.
  bool _useProjectileCollider = true;
  float _raycastRadius = 0.1f;
  /// Only on the way up the field.
  bool _detectGatesOnlyOnEnter = true;
  /// By the distance of the point touched, which for a wide shot is not the order of touching.
  bool _hitByDistanceOrder = false;

  Vec3 _lastPosition{0};
  CastHit _raycastHits[10];
  Signal<Collider&> _enemyDetected, _gateDetected;

  REFLECT(ProjectileRaycastDetector, ProjectileBehaviour, _maxTargetsToDetect, _detectEnemies, _useProjectileCollider,
          _raycastRadius, _detectGatesOnlyOnEnter, _hitByDistanceOrder)
};

}  // namespace run
