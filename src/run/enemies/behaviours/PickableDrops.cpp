/*
 * Drops pooled pickables and scatters them around a point. The shared dropper draws an amount, and
 * its routine takes the pickables one by one, places them and has a movement component, added
 * where absent, slide each to a random spot nearby. The two kinds of dropper differ in how they
 * choose a type: by weighted chance, or as a random element of a list.
 */
#include "run/enemies/behaviours/PickableDrops.h"

#include "engine/core/Random.h"
#include "foundation/helpers/BetterRandom.h"
#include "run/core/RunState.h"

namespace run {

REGISTER(MoveAroundPosition)
REGISTER(SpawnPickablesOnDeath)
REGISTER(SpawnPickablesOnDemand)

void MoveAroundPosition::Play(float radiusMin, float radiusMax, float minDistanceToTarget, float maxSpeed,
                              const Curve& curveSpeed) {
  const float radius = Random::Shared().Range(radiusMin, radiusMax);
  // The random point gives only the direction; the radius drawn above gives the distance.
  const Vec2 step = Normalized(Random::Shared().InsideUnitCircle()) * radius;
  const Vec3 start = Owner().LocalPosition();
  // A pickable may still be sliding from an earlier call, and two routines would pull it towards
  // different spots.
  StopRoutines(this);
  StartRoutine(this, Scatter({start.x + step.x, 0, start.z + step.y}, minDistanceToTarget, maxSpeed, curveSpeed));
}

// The curve is taken by value because the routine runs on after Play returns, when the caller's
// curve may be gone. It is read by the share of the way left, from 1 downwards: 0.5 of 2 to go
// reads it at 0.25.
Routine MoveAroundPosition::Scatter(Vec3 target, float minDistanceToTarget, float maxSpeed, Curve curveSpeed) {
  const float total = Distance(Owner().LocalPosition(), target);
  for (float left = total; left > minDistanceToTarget; left = Distance(Owner().LocalPosition(), target)) {
    const float step = maxSpeed * curveSpeed.Evaluate(left / total);
    Owner().SetLocalPosition(MoveTowards(Owner().LocalPosition(), target, step));
    co_await NextFrame();
  }
}

void PickableDropper::SpawnAmountInRange(int min, int max) {
  // One is added so that the maximum itself can be drawn: 1 and 3 give 1, 2 or 3. Saturating keeps
  // the largest int from overflowing.
  const int amount = Random::Shared().Range(min, SaturatingAdd(max, 1));
  if (amount > 0) StartRoutine(this, Drop(amount));
}

Routine PickableDropper::Drop(int amount) {
  // Read once before any wait, so later pickables appear at the same point even if the owner moves
  // meanwhile.
  const Vec3 position = DropPosition();
  for (int i = 0; i < amount; ++i) {
    IPoolablePickable* pickable = _pickablePool->GetPooledItem(ChooseType());
    if (!pickable) continue;
    pickable->SetPosition(position);
    // The parent is set before the scatter starts, because Play works out its target in local
    // coordinates.
    if (GameObject* parent = DropParent()) pickable->SetParent(parent);
    GameObject& object = pickable->SceneObject();
    auto* scatter = object.Get<MoveAroundPosition>();
    if (!scatter) scatter = &object.Add<MoveAroundPosition>();
    scatter->Play(_radiusMin, _radiusMax, _minDistanceToTarget, _maxSpeed, _curveSpeed);
    if (_delayBetweenSpawns > 0) co_await Seconds(_delayBetweenSpawns);
  }
  Spawned();
}

PickableType SpawnPickablesOnDeath::ChooseType() const {
  float total = 0;
  for (const PickableTypeChance& entry : _pickableTypes) total += entry.Chance;
  if (total <= 0) {
    Log::Error("Total chance must be greater than zero.");
    return PickableType::None;
  }
  // Each entry owns a stretch as long as its chance. With chances 1 and 3, a draw of 0.5 gives the
  // first, while 2.5 passes the sum of 1 and gives the second at 4.
  const float draw = Random::Shared().Range(0.f, total);
  float sum = 0;
  for (const PickableTypeChance& entry : _pickableTypes) {
    sum += entry.Chance;
    if (sum >= draw) return entry.Type;
  }
  // The list cannot be empty here, since an empty one has a total of 0 and has already returned.
  return _pickableTypes.back().Type;
}

GameObject* SpawnPickablesOnDeath::DropParent() const {
  // Nesting under this object wins over the lane when both flags are set.
  return _moveToNormalLane && !_nestUnderThis ? &_lanesManager->LaneNormal() : PickableDropper::DropParent();
}

PickableType SpawnPickablesOnDemand::ChooseType() const {
  return _pickableTypes.empty() ? PickableType::None : BetterRandom::RandomElement(_pickableTypes);
}

}  // namespace run
