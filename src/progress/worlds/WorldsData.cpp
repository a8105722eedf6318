/*
 * Finds the world of a stage by comparing where the worlds begin. Every entry is looked at, so the
 * list needs no particular order.
 */
#include "progress/worlds/WorldsData.h"

#include "engine/graphics/Sprite.h"

namespace progress {

REGISTER(WorldsData)

const WorldsData* WorldsData::GetFile() { return Assets::Find<WorldsData>("data/worlds/WorldsData"); }

bool WorldsData::IsStageUnlockingWorld(int stageIndex) {
  const WorldsData* data = GetFile();
  return data && std::any_of(data->_worldInfos.begin(), data->_worldInfos.end(),
                             [&](const WorldInfo& world) { return world.StartingAtStage == stageIndex; });
}

bool WorldsData::IsCloserToStage(const WorldInfo& world, const WorldInfo* best) {
  // Strictly greater, so of two worlds with the same start the first listed stays.
  return !best || world.StartingAtStage > best->StartingAtStage;
}

WorldInfo WorldsData::GetWorldByStageIndex(int stageIndex) const {
  const WorldInfo* best = nullptr;
  for (const WorldInfo& world : _worldInfos) {
    // With worlds starting at 1 and 11, index 9 fits only the first; index 10 fits both and takes
    // the second.
    if (IsValidWorld(world, stageIndex) && IsCloserToStage(world, best)) best = &world;
  }
  if (best) return *best;
  Log::Error("No matching world found for the given stage index.");
  return {};
}

}  // namespace progress
