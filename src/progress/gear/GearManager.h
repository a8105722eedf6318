#pragma once

#include "progress/gear/GeneratorData.h"
#include "progress/gear/ItemData.h"

namespace progress {

struct ItemInformation {
  std::string Id;
  int Rarity = 0;
};

struct ItemFullInformation {
  const ItemData* Item = nullptr;
  int Level = 0;
  int Rarity = 0;
  std::vector<ItemAttributeData> PrimaryAttributes;
  std::vector<ItemModifierData> Modifiers;
};

/// Draws items from generators. An id that names nothing, or a rarity that no item has, gives an empty result.
class GearManager {
 public:
  static ItemInformation GenerateItem(std::string_view generatorId);
  static ItemInformation GenerateItem(const GeneratorData& generatorData);

  static ItemFullInformation GenerateFullInformation(std::string_view generatorId, int level);
  static ItemFullInformation GenerateFullInformation(const GeneratorData& generatorData, int level);
  static ItemFullInformation GenerateFullInformation(const ItemInformation& itemInformation, int level);
};

}  // namespace progress
