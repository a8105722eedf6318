#pragma once

#include "engine/graphics/Sprite.h"
#include "progress/Progress.h"

namespace progress {

struct TypeData {
  /// The key of its slot in the saved loadout.
  std::string Name;
  const Sprite* Icon = nullptr;

  REFLECT_RECORD(TypeData, Name, Icon)
};

struct RarityData {
  std::string Name;
  const Sprite* Icon = nullptr;
  engine::Color Color;

  REFLECT_RECORD(RarityData, Name, Icon, Color)
};

/// The kinds of gear, one for each slot of the loadout, and the look of each grade.
class GearData final : public DataAsset {
 public:
  /// Null if there is none; the two lists are then empty.
  static const GearData* GetFile();
  static std::span<const TypeData> GetTypes();
  static std::span<const RarityData> GetRarities();
  /// A type that is not listed counts as the first.
  static int GetTypeIndex(std::string_view name);

  std::vector<TypeData> Types;
  std::vector<RarityData> Rarities;

  REFLECT(GearData, DataAsset, Types, Rarities)
};

}  // namespace progress
