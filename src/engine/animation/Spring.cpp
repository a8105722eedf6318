/*
 * Moves the spring in steps that are short against its swing, then snaps it to rest once the
 * remaining motion is tiny.
 */
#include "engine/animation/Spring.h"

namespace engine {

void Spring::Advance(float seconds) {
  const float stiffness = 2 * kPi * frequency;
  // At 4 swings a second the stiffness is about 25.1, so a frame of 1/60 s takes ceil(3.35) = 4
  // steps.
  const int steps = std::max(1, CeilToInt(seconds * stiffness * 8));
  const float step = seconds / static_cast<float>(steps);
  for (int i = 0; i < steps; ++i) {
    velocity += ((target - value) * (stiffness * stiffness) - velocity * (2 * damping * stiffness)) * step;
    value += velocity * step;
  }
  const float unseen = 1e-3f * std::max(1.f, Length(target) / 10);
  if (Distance(value, target) < unseen && Length(velocity) < unseen * stiffness) {
    value = target;
    velocity = Vec3(0);
  }
}

}  // namespace engine
