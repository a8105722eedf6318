/*
 * Draws from the range, and loads it from a pair.
 */
#include "progress/stages/MinMax.h"

#include "engine/core/Random.h"

namespace progress {

// `Range` leaves out its upper end, hence the 1.
int MinMax::GetRandomValue() const { return Random::Shared().Range(_min, SaturatingAdd(_max, 1)); }

void MinMax::Load(const Json& json, const Loader& loader) {
  IVec2 ends{0};
  loader.Read(json, ends);
  *this = {ends.x, ends.y};
}

}  // namespace progress
