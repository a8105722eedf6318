#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

/// A seeded generator with distributions of our own, so that a seed gives the same draws on every platform.
class Random {
 public:
  explicit Random(std::uint64_t seed = 0) : _state(seed) {}

  /// The runtime's generator, from which the game draws.
  static Random& Shared();

  std::uint64_t Bits();
  /// From 0 to 1, both possible.
  float Value();
  /// Both ends are possible.
  float Range(float min, float max);
  /// `max` is left out, unless it equals `min`.
  int Range(int min, int max);
  Vec2 InsideUnitCircle();
  Vec3 InsideUnitSphere();
  Vec3 OnUnitSphere();
  Quat Rotation();

 private:
  std::uint64_t _state;
};

}  // namespace engine
