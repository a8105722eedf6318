/*
 * Moves formations sideways, a step a tick, and reverses them at a limit. The base class owns the
 * step and the turn; each subclass answers whether a position is past its limit and sets its
 * direction when enabled. The limits are side colliders, fixed world coordinates, or distances
 * from a starting x.
 */
#include "run/enemies/formations/SidewaysMovers.h"

#include "engine/physics/Physics.h"
#include "foundation/helpers/BetterRandom.h"
#include "run/core/Layers.h"

namespace run {

REGISTER(MoveXWithinMapBounds)
REGISTER(MoveXWithinMinMax)
REGISTER(MoveXWithinRange)

void SidewaysMover::OnGameTimeUpdated(float) {
  const Vec3 next = Owner().Position() + kRight * (_speed * _direction);
  // The test sees the new position with the old direction, and the step is taken even when it
  // turns.
  if (IsPositionReachedEnd(next)) FlipX();
  Owner().SetPosition(next);
}

void MoveXWithinMapBounds::OnEnable() {
  Mover::OnEnable();
  GenerateRandomStartDirection();
}

void MoveXWithinMapBounds::GenerateRandomStartDirection() { _direction = BetterRandom::Bool() ? -1 : 1; }

bool MoveXWithinMapBounds::IsPositionReachedEnd(Vec3 position) const {
  Collider* sides[2];
  const Vec3 center = position + _colliderOffset;
  const int count = Physics::OverlapSphere(center, _colliderSize, layers::Mask(layers::kSideBounds), sides);
  // Only the side ahead turns it, or one that appeared against a side would shiver there for ever.
  return std::any_of(sides, sides + count,
                     [&](Collider* side) { return (side->Owner().Position().x - center.x) * _direction > 0; });
}

void MoveXWithinMinMax::OnEnable() {
  Mover::OnEnable();
  _direction = _startRight ? 1 : -1;
}

bool MoveXWithinMinMax::IsPositionReachedEnd(Vec3 position) const {
  // Testing only the limit ahead keeps a mover that has overshot from turning again on its way
  // back. With a maximum of 2 and steps of 1 from 0, it goes to 3 before it turns, since 2 itself
  // is not past.
  return _direction > 0 ? position.x > _max : position.x < _min;
}

void MoveXWithinRange::OnEnable() {
  Mover::OnEnable();
  _direction = _startRight ? 1 : -1;
  // Each enabling measures the range afresh from wherever the object then stands.
  _isInitialized = false;
}

void MoveXWithinRange::OnGameTimeUpdated(float currentTime) {
  if (!std::exchange(_isInitialized, true)) _startX = Owner().Position().x;
  SidewaysMover::OnGameTimeUpdated(currentTime);
}

bool MoveXWithinRange::IsPositionReachedEnd(Vec3 position) const {
  return _direction > 0 ? position.x >= _startX + _maxDistanceRight : position.x <= _startX - _maxDistanceLeft;
}

}  // namespace run
