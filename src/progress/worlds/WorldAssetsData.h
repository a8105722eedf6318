#pragma once

#include "engine/graphics/Material.h"
#include "progress/worlds/WorldsData.h"

namespace progress {

/// Either may be left out, to keep what the scene has.
struct WorldAssetsInfo {
  progress::WorldType WorldType = progress::WorldType::None;
  const engine::Sprite* Sprite = nullptr;
  const engine::Material* Material = nullptr;

  REFLECT_RECORD(WorldAssetsInfo, WorldType, Sprite, Material)
};

/// How one thing looks in each world.
class WorldAssetsData final : public DataAsset {
 public:
  /// Null for `None`, and for a world that is not listed.
  const WorldAssetsInfo* Find(WorldType world) const;

 private:
  std::vector<WorldAssetsInfo> _worldAssets;

  REFLECT(WorldAssetsData, DataAsset, _worldAssets)
};

}  // namespace progress
