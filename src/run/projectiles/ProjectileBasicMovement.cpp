/*
 * Moves a shot in a straight line and ends its flight at the map's bounds or at a set distance.
 * Each tick moves first and tests afterwards, so the end is judged at the new position.
 */
#include "run/projectiles/ProjectileBasicMovement.h"

#include "foundation/helpers/BetterRandom.h"
#include "run/core/TargetingHelper.h"

namespace run {

REGISTER(ProjectileBasicMovement)
REGISTER(ProjectileRandomDirectionOnStart)

void ProjectileBasicMovement::UpdateBehaviour(float) {
  Move();
  if (ToEndMovement()) EndFlight();
}

// No elapsed time enters here, so the speed is a distance per tick.
void ProjectileBasicMovement::Move() { Owner().Translate(Flight().MovementVector() * Flight().Speed()); }

bool ProjectileBasicMovement::ToEndMovement() const {
  return IsReachedMapBounds(Owner().Position()) || IsReachedMaxDistance();
}

bool ProjectileBasicMovement::IsReachedMapBounds(Vec3 position) const {
  const LayerMask mask = (_isCollidingWithSideBounds ? TargetingHelper::MapBoundsSidesLayerMaskValue() : 0) |
                         (_isCollidingWithTopBottomBounds ? TargetingHelper::MapBoundsTopBottomLayerMaskValue() : 0);
  return _isCollidingWithBounds && TargetingHelper::Touches(position, GetCollisionRadius(), mask);
}

bool ProjectileBasicMovement::IsReachedMaxDistance() const {
  // Measures the straight line from the start, not the path flown, and compares squares to spare a
  // root.
  return _hasMaxDistance &&
         SquaredLength(Owner().Position() - Flight().SpawnData().StartPos) >= _maxDistance * _maxDistance;
}

void ProjectileRandomDirectionOnStart::InitOnEnable() {
  const float x = BetterRandom::Range(-1.f, 1.f);
  // With the default minimum of 0.2, the vector cannot be zero before it is normalized.
  const float z = BetterRandom::Range(_directionMinZ, 1.f);
  Flight().SetMovementVector(Normalized(Vec3(x, 0, z)));
}

}  // namespace run
