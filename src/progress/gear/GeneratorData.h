#pragma once

#include "engine/graphics/Sprite.h"
#include "progress/Progress.h"

namespace progress {

/// A source of random gear, such as a chest.
class GeneratorData final : public DataAsset {
 public:
  static const std::vector<const GeneratorData*>& GetFiles();
  /// Null for an id that none has.
  static const GeneratorData* GetItem(std::string_view generatorId);

  int GenerateRarity() const;
  /// Makes it the blank that an editor starts from.
  void Reset();

  std::string Id;
  std::string Name;
  const Sprite* Icon = nullptr;
  std::string Description;
  /// One weight for each rarity.
  std::vector<float> Chances;

  REFLECT(GeneratorData, DataAsset, Id, Name, Icon, Description, Chances)
};

}  // namespace progress
