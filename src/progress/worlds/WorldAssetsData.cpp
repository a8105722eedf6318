/*
 * Searches the list in order, so the first entry wins when a world is listed twice.
 */
#include "progress/worlds/WorldAssetsData.h"

namespace progress {

REGISTER(WorldAssetsData)

const WorldAssetsInfo* WorldAssetsData::Find(WorldType world) const {
  for (const WorldAssetsInfo& assets : _worldAssets) {
    if (assets.WorldType == world && world != WorldType::None) return &assets;
  }
  return nullptr;
}

}  // namespace progress
