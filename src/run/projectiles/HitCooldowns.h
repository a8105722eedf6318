#pragma once

#include "run/core/TargetingHelper.h"

namespace run {

/// Spares each target for a while after a hit, for the shots and zones that linger among them.
class HitCooldowns {
 public:
  void Clear() { _targetsHitTime.Clear(); }
  /// Hits the valid targets among `found` that were not hit within the last `cooldown` seconds of game time.
  void HitAll(std::span<Collider* const> found, int damage, float cooldown);

  /// What lasts a second or less spares nobody.
  static float CooldownFor(bool excludeLastHitTargets, float duration, float targetDamageCooldown) {
    return excludeLastHitTargets && duration > 1 ? targetDamageCooldown : 0;
  }

 private:
  OrderedMap<std::string, float> _targetsHitTime;
};

}  // namespace run
