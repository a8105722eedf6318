#pragma once

#include <vector>

#include "engine/physics/Physics.h"
#include "foundation/Foundation.h"

namespace foundation {

class ConeCast {
 public:
  /// A fan of at least two rays over `angle` degrees: the first hit of each that hits, from left to right.
  static std::vector<CastHit> Raycast(Vec3 origin, Vec3 direction, float distance, float angle, int numberOfRays,
                                      LayerMask layerMask);
};

}  // namespace foundation
