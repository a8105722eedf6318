#pragma once

#include "progress/stages/LayoutSpawnSettings.h"
#include "run/Run.h"

namespace run {

/// Equal ends use up no draw.
float GetRandomInRange(float min, float max);
/// Where an entry's formation appears, from the spawn point: its fixed offset, or a new random one at each call.
Vec3 DrawSpawnOffset(const LayoutSpawnSettings& entry);

}  // namespace run
