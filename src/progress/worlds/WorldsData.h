#pragma once

#include "progress/Progress.h"

namespace engine {
class Sprite;
}

namespace progress {

enum class WorldType { None, World1, World2, World3 };
REFLECT_ENUM(WorldType, None, World1, World2, World3)

struct WorldInfo {
  progress::WorldType WorldType = progress::WorldType::None;
  std::string DisplayName;
  const Sprite* Icon = nullptr;
  /// The number of its first stage, counted from 1.
  int StartingAtStage = 0;

  REFLECT_RECORD(WorldInfo, WorldType, DisplayName, Icon, StartingAtStage)
};

/// Groups the stages into worlds. The last world never ends.
class WorldsData final : public DataAsset {
 public:
  static const WorldsData* GetFile();
  /// Whether a world's `StartingAtStage` is this very number.
  static bool IsStageUnlockingWorld(int stageIndex);
  /// Whether the world has begun by a stage counted from 0.
  static bool IsValidWorld(const WorldInfo& world, int stageIndex) { return stageIndex >= world.StartingAtStage - 1; }
  /// `best` may be null.
  static bool IsCloserToStage(const WorldInfo& world, const WorldInfo* best);

  const std::vector<WorldInfo>& WorldInfos() const { return _worldInfos; }
  /// The world of a stage counted from 0. Before the first world, it logs an error and gives an empty record.
  WorldInfo GetWorldByStageIndex(int stageIndex) const;

 private:
  std::vector<WorldInfo> _worldInfos;

  REFLECT(WorldsData, DataAsset, _worldInfos)
};

}  // namespace progress
