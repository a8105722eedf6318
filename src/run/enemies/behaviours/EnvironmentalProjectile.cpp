/*
 * Moves a projectile at each game tick and damages what is within its radius, and flings a number
 * of pooled objects when their spawner dies. The spawner fills the pool at start, and on death
 * places and turns each object before switching it on.
 */
#include "run/enemies/behaviours/EnvironmentalProjectile.h"

#include <numeric>

#include "engine/physics/Physics.h"
#include "foundation/helpers/BetterRandom.h"
#include "run/core/Layers.h"
#include "run/core/Pools.h"
#include "run/effects/ExplodeOnEvent.h"

namespace run {

REGISTER(EnvironmentalProjectile)
REGISTER(SpawnEnvironmentalProjectileOnDeath)

void EnvironmentalProjectile::OnGameTimeUpdated(float) {
  constexpr LayerMask kBounds = layers::Mask(layers::kTopBottomBounds, layers::kSideBounds);
  Owner().Translate(Owner().Forward() * _speed);
  // One slot is enough, since it only matters whether a bound was touched, not which.
  Collider* bound[1];
  // Comes before the damage, so the tick that reaches a bound hurts nothing.
  if (Physics::OverlapSphere(Owner().Position(), _damageRadius, kBounds, bound) > 0) return Owner().SetActive(false);
  _hits.resize(std::max(_maxColliders, 0));
  ApplyAreaDamage(ScanNearbyTargets(Owner().Position(), _damageRadius, _hits), _damage);
}

void SpawnEnvironmentalProjectileOnDeath::OnStart() { _poolManager->FillObjectPool(_projectilePrefab, _amountToSpawn); }

void SpawnEnvironmentalProjectileOnDeath::OnDeath() {
  if (_minimumAngleBetweenProjectiles <= 0 || !_projectilePrefab) {
    return Log::Error("{} needs a hazard to fling and an angle above 0 between them", Owner().Path());
  }
  // Headings are whole steps of the minimum angle, shuffled and each used at most once. An angle
  // of 10 gives 36 steps; if the shuffle begins 7, 0, 20, three hazards fly at 70, 0 and 200
  // degrees. The count below is capped so that it cannot run past the list.
  std::vector<int> steps(CeilToInt(360 / _minimumAngleBetweenProjectiles));
  std::iota(steps.begin(), steps.end(), 0);
  BetterRandom::ShuffleList(steps);
  const int count = std::min(_amountToSpawn, FloorToInt(360 / _minimumAngleBetweenProjectiles));
  for (int i = 0; i < count; ++i) {
    GameObject& hazard = *_poolManager->GetPooledObject(_projectilePrefab);
    hazard.SetPosition(Owner().Position() + _spawnOffset);
    hazard.SetRotation(Yaw(_minimumAngleBetweenProjectiles * steps[i]));
    hazard.SetActive(true);
  }
}

}  // namespace run
