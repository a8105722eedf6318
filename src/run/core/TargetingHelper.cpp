/*
 * Finds damageable targets around a point and works out where the shots of a volley start and
 * which way they fly. Both searches scan into a buffer that the caller lends and put each hit
 * through the same validity test. The volley methods take one shot's index at a time, so the
 * caller loops over them.
 */
#include "run/core/TargetingHelper.h"

#include "foundation/helpers/BetterRandom.h"

namespace run {
namespace {

std::span<Collider*> Scan(Vec3 position, float range, std::span<Collider*> hits) {
  // The buffer's length caps the number of hits that are looked at.
  return hits.first(Physics::OverlapSphere(position, range, TargetingHelper::DamageableLayerMaskValue(), hits));
}

}  // namespace

bool TargetingHelper::IsValidTarget(const Collider* targetCollider, IDamageable*& targetInRange,
                                    const TargetIds* excludedTargets) {
  // The target is written before the other tests, so it may be set even when the answer is false.
  // Callers must go by the return value.
  targetInRange = targetCollider ? targetCollider->Owner().Get<IDamageable>() : nullptr;
  return targetInRange && targetInRange->IsDamageable() && targetInRange->GetTargetPriority() != TargetPriority::None &&
         (!excludedTargets || excludedTargets->empty() || !Contains(*excludedTargets, targetInRange->GetId())) &&
         targetInRange->GetPosition().z >= TARGET_MIN_Z;
}

IDamageable* TargetingHelper::GetClosestTarget(Vec3 position, float range, std::span<Collider*> hits,
                                               const TargetIds* excludedTargets) {
  IDamageable* closest = nullptr;
  // A squared distance: whatever the range, only targets nearer than about 31.6 units can win.
  float closestSquared = 1000;
  for (const Collider* hit : Scan(position, range, hits)) {
    IDamageable* target = nullptr;
    if (!IsValidTarget(hit, target, excludedTargets)) continue;
    const float squared = SquaredLength(target->GetPosition() - position);
    // Of two equally near targets, the first one scanned stays.
    if (squared >= closestSquared) continue;
    closest = target;
    closestSquared = squared;
  }
  return closest;
}

IDamageable* TargetingHelper::GetRandomTarget(Vec3 position, float range, std::span<Collider*> hits,
                                              const TargetIds* excludedTargets) {
  IDamageable* target = nullptr;
  int valid = 0;
  for (Collider* hit : Scan(position, range, hits)) {
    // Packs the valid hits at the front of the caller's buffer. The write index never passes the
    // read position, so no unread hit is lost.
    if (IsValidTarget(hit, target, excludedTargets)) hits[valid++] = hit;
  }
  return valid == 0 ? nullptr : hits[BetterRandom::Range(0, valid)]->Owner().Get<IDamageable>();
}

bool TargetingHelper::Touches(Vec3 position, float radius, LayerMask mask) {
  // One slot is enough, as only the presence of a hit matters.
  Collider* any[1];
  return mask != 0 && Physics::OverlapSphere(position, radius, mask, any) > 0;
}

Vec3 TargetingHelper::CalcMultipleProjectileStartPosition(int index, int total, float xDistance, Vec3 originalPosition,
                                                          Vec2 maxRandomOffset) {
  // Centres the row on the original position. With a distance of 2, three shots sit at -2, 0 and
  // 2, and four at -3, -1, 1 and 3; the division has to be in floats for the even case.
  Vec3 offset(xDistance * (static_cast<float>(index) - static_cast<float>(total - 1) / 2), 0, 0);
  if (maxRandomOffset != Vec2(0)) {
    // The offset's y spreads the shots along z, not in height.
    offset.z = BetterRandom::Range(-maxRandomOffset.y, maxRandomOffset.y);
    offset.x += BetterRandom::Range(-maxRandomOffset.x, maxRandomOffset.x);
  }
  return originalPosition + offset;
}

Vec3 TargetingHelper::CalcMultipleProjectileDirection(float angleStep, float halfSpread, int index,
                                                      Vec3 originalDirection) {
  if (halfSpread == 0) return originalDirection;
  // Fans out from one edge: with a step of 10 and a half spread of 10, indices 0, 1 and 2 turn by
  // -10, 0 and 10.
  return Normalized(Yaw(static_cast<float>(index) * angleStep - halfSpread) * originalDirection);
}

}  // namespace run
