#pragma once

#include "engine/core/Math.h"
#include "engine/core/Reflect.h"

namespace engine {

/// A damped spring that pulls a value towards its target.
struct Spring {
  /// Swings a second.
  float frequency = 4;
  /// 1 settles without overshooting.
  float damping = 0.45f;

  Vec3 value{0};
  Vec3 target{0};
  Vec3 velocity{0};

  bool IsAtRest() const { return value == target && velocity == Vec3(0); }
  /// Steady at any frame length; comes to rest exactly on the target.
  void Advance(float seconds);

  REFLECT_RECORD(Spring, frequency, damping)
};

}  // namespace engine
