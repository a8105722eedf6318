/*
 * Gives an entry's fixed offset, or draws x and z independently, each within its own range.
 */
#include "run/stage/SpawnOffset.h"

#include "foundation/helpers/BetterRandom.h"

namespace run {
namespace {

Vec3 GetRandomOffset(Vec3 min, Vec3 max) {
  const float x = GetRandomInRange(min.x, max.x);
  const float z = GetRandomInRange(min.z, max.z);
  // The height is 0, whatever y the two ends have.
  return {x, 0, z};
}

}  // namespace

float GetRandomInRange(float min, float max) { return min == max ? min : BetterRandom::Range(min, max); }

Vec3 DrawSpawnOffset(const LayoutSpawnSettings& entry) {
  return entry.RandomSpawnPoint ? GetRandomOffset(entry.SpawnOffsetMin, entry.SpawnOffsetMax) : entry.SpawnOffset;
}

}  // namespace run
