/*
 * Each tick, sweeps a sphere along the flight's movement vector for the distance covered since the
 * last tick, then sends each collider it met to the gate signal or the enemy signal.
 * `_lastPosition` links the two steps and the ticks: it is set when the shot is enabled and is
 * where the next sweep starts.
 */
#include "run/projectiles/ProjectileRaycastDetector.h"

#include "run/core/TargetingHelper.h"

namespace run {

REGISTER(ProjectileRaycastDetector)

void ProjectileRaycastDetector::UpdateBehaviour(float) {
  // The hits are sorted by their distance from `_lastPosition`, so it moves on only after they
  // have been announced.
  InvokeTargetsInRaycast(UpdateTargetsInRaycast());
  _lastPosition = Owner().Position();
}

std::span<CastHit> ProjectileRaycastDetector::UpdateTargetsInRaycast() {
  const Vec3 position = Owner().Position();
  // With `_detectGatesOnlyOnEnter`, a tick from z 4 to 4.5 looks for gates and one from 4.5 to 4
  // does not.
  const bool wantsGates = _gateDetected.HasSubscribers() && (!_detectGatesOnlyOnEnter || position.z > _lastPosition.z);
  const LayerMask mask = (_detectEnemies ? TargetingHelper::DamageableLayerMaskValue() : 0) |
                         (wantsGates ? TargetingHelper::GatesLayerMaskValue() : 0);
  const float radius = _useProjectileCollider ? Flight().DamageData().ColliderSize : _raycastRadius;
  const int count = Physics::SphereCast(_lastPosition, radius, Flight().MovementVector(),
                                        Distance(_lastPosition, position), mask, _raycastHits);
  // A view into `_raycastHits`, good until the next sweep overwrites it. Entries past `count` are
  // left from earlier sweeps.
  return std::span(_raycastHits).first(count);
}

void ProjectileRaycastDetector::InvokeTargetsInRaycast(std::span<CastHit> hits) {
  if (_hitByDistanceOrder) {
    std::sort(hits.begin(), hits.end(), [this](const CastHit& a, const CastHit& b) {
      return SquaredLength(a.point - _lastPosition) < SquaredLength(b.point - _lastPosition);
    });
  }
  for (const CastHit& hit : hits) {
    const bool isGate = hit.collider->Owner().Layer() == TargetingHelper::GATES_LAYER_INDEX;
    (isGate ? _gateDetected : _enemyDetected)(*hit.collider);
  }
}

}  // namespace run
