/*
 * Spreads rays evenly about a direction by yaw and gathers what they hit.
 */
#include "foundation/widgets/scene/ConeCast.h"

namespace foundation {

std::vector<CastHit> ConeCast::Raycast(Vec3 origin, Vec3 direction, float distance, float angle, int numberOfRays,
                                       LayerMask layerMask) {
  // Two at least, which also avoids a division by zero. Three rays over 60 degrees turn by -30, 0
  // and 30.
  const int gaps = std::max(numberOfRays, 2) - 1;
  std::vector<CastHit> hits;
  for (int i = 0; i <= gaps; ++i) {
    const float turn = angle * (static_cast<float>(i) / static_cast<float>(gaps) - 0.5f);
    CastHit first[1];
    if (Physics::Raycast(origin, Normalized(Yaw(turn) * direction), distance, layerMask, first)) hits.push_back(*first);
  }
  return hits;
}

}  // namespace foundation
