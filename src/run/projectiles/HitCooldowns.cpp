/*
 * Damages the valid targets among the colliders found, skipping those hit too recently.
 */
#include "run/projectiles/HitCooldowns.h"

#include "run/core/GameClock.h"

namespace run {

void HitCooldowns::HitAll(std::span<Collider* const> found, int damage, float cooldown) {
  const float now = GameClock::CurrentGameTime();
  for (const Collider* collider : found) {
    IDamageable* target = nullptr;
    if (!TargetingHelper::IsValidTarget(collider, target)) continue;
    // Without a cooldown, or for a target with an empty id, nothing is looked up or stored, and
    // the hit lands.
    if (const std::string id = cooldown > 0 ? target->GetId() : ""; !id.empty()) {
      const float* lastHit = _targetsHitTime.Find(id);
      if (lastHit && now - *lastHit < cooldown) continue;
      _targetsHitTime[id] = now;
    }
    target->TakeDamage(damage);
  }
}

}  // namespace run
