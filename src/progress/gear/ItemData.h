#pragma once

#include "engine/graphics/Sprite.h"
#include "progress/Progress.h"

namespace progress {

struct ItemAttributeData {
  std::string Id;
  float Value = 0;

  REFLECT_RECORD(ItemAttributeData, Id, Value)
};

struct ItemModifierData {
  std::string Id;
  float Value = 0;

  REFLECT_RECORD(ItemModifierData, Id, Value)
};

struct RarityModifiersData {
  std::string Id;
  std::vector<ItemModifierData> Modifiers;

  REFLECT_RECORD(RarityModifiersData, Id, Modifiers)
};

/// One design of gear, of which the player may own many pieces.
class ItemData final : public DataAsset {
 public:
  static const std::vector<const ItemData*>& GetFiles();
  /// These give null when no item fits.
  static const ItemData* GetItem(std::string_view itemId);
  static const ItemData* GetRandomItem();
  static const ItemData* GetRandomItemForRarity(int rarity);
  static std::vector<const ItemData*> GetItemsForRarity(int rarity);

  std::vector<ItemAttributeData> GetBaseAttributesFor(int level, int rarity) const;
  /// Those of every tier up to this one.
  std::vector<ItemModifierData> GetModifiersDataFor(int rarity) const;
  /// Each level adds a little more than the one before, and each rarity adds it once more.
  static float CalculateValue(float baseValue, int level, int rarity, float growthRate);

  /// Makes it the blank that an editor starts from.
  void Reset();

  std::string Id;
  std::string Name;
  const Sprite* Icon = nullptr;
  std::string Description;
  std::string Type;
  /// The lowest and the highest rarity at which a generator gives it.
  IVec2 Rarity{0};
  /// One for each primary attribute, in their order.
  std::vector<ItemAttributeData> BaseAttributes;
  float GrowthRate = 1.1f;
  /// One tier for each rarity.
  std::vector<RarityModifiersData> RarityModifiers;

  REFLECT(ItemData, DataAsset, Id, Name, Icon, Description, Type, Rarity, BaseAttributes, GrowthRate, RarityModifiers)
};

}  // namespace progress
