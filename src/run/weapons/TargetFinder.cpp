/*
 * Scans around the weapon for an enemy not yet chosen, remembers its id and returns its position,
 * or a random point when the scan finds none. The remembered ids last until BeginAttack.
 */
#include "run/weapons/TargetFinder.h"

#include "foundation/helpers/BetterRandom.h"
#include "run/core/Damage.h"
#include "run/core/TargetingHelper.h"

namespace run {

TargetFinder::Aim TargetFinder::Next(const GameObject& weapon) {
  const Vec3 target = FindTarget(weapon);
  return {_spawnFromWeapon ? weapon.Position() : target, target};
}

Vec3 TargetFinder::FindTarget(const GameObject& weapon) {
  const Vec3 origin = weapon.Position() + _scanOriginPosOffset;
  // The clamp keeps a negative maximum from becoming a huge unsigned size.
  _hits.resize(std::max(_maxTargetsToScan, 0));
  const IDamageable* target = _targetClosest
                                  ? TargetingHelper::GetClosestTarget(origin, _scanRadius, _hits, &_excludedTargets)
                                  : TargetingHelper::GetRandomTarget(origin, _scanRadius, _hits, &_excludedTargets);
  if (target) {
    _excludedTargets.push_back(target->GetId());
    return target->GetPosition();
  }
  // By default up to 60 degrees to either side of the weapon's forward, and 1.5 to 3 away from the
  // offset origin.
  const Vec3 direction = Yaw(BetterRandom::Range(_noTargetAngleMin, _noTargetAngleMax)) * weapon.Forward();
  return origin + direction * BetterRandom::Range(_noTargetDistanceMin, _noTargetDistanceMax);
}

}  // namespace run
