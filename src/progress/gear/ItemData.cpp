/*
 * Finds item designs by id or by rarity range, and derives what a design gives at a level and
 * rarity. The stored attributes are level 1 values; results are built in fresh lists, so the
 * shared assets stay as loaded.
 */
#include "progress/gear/ItemData.h"

#include "foundation/helpers/BetterRandom.h"
#include "foundation/helpers/ResourceHandler.h"
#include "progress/gear/GearData.h"
#include "progress/gear/PlayerParametersData.h"

namespace progress {

REGISTER(ItemData)

const std::vector<const ItemData*>& ItemData::GetFiles() {
  return ResourcesHandler<ItemData>::GetItems({"Gear/Items"});
}

const ItemData* ItemData::GetItem(std::string_view itemId) {
  for (const ItemData* item : GetFiles()) {
    if (item->Id == itemId) return item;
  }
  return nullptr;
}

const ItemData* ItemData::GetRandomItem() { return BetterRandom::RandomElement(GetFiles()); }

const ItemData* ItemData::GetRandomItemForRarity(int rarity) {
  return BetterRandom::RandomElement(GetItemsForRarity(rarity));
}

std::vector<const ItemData*> ItemData::GetItemsForRarity(int rarity) {
  std::vector<const ItemData*> items = GetFiles();
  // Both ends of the range count: a range of 1 to 3 keeps the item for rarities 1, 2 and 3.
  std::erase_if(items, [rarity](const ItemData* item) { return rarity < item->Rarity.x || rarity > item->Rarity.y; });
  return items;
}

std::vector<ItemAttributeData> ItemData::GetBaseAttributesFor(int level, int rarity) const {
  std::vector<ItemAttributeData> attributes = BaseAttributes;
  for (ItemAttributeData& attribute : attributes) {
    attribute.Value = CalculateValue(attribute.Value, level, rarity, GrowthRate);
  }
  return attributes;
}

std::vector<ItemModifierData> ItemData::GetModifiersDataFor(int rarity) const {
  std::vector<ItemModifierData> modifiers;
  // Rarity 2 collects tiers 0, 1 and 2, or fewer if the item lists fewer. A modifier found in
  // several tiers appears once for each, and summing is left to the caller.
  for (int tier = 0; tier <= rarity && tier < Count(RarityModifiers); ++tier) {
    const auto& added = RarityModifiers[tier].Modifiers;
    modifiers.insert(modifiers.end(), added.begin(), added.end());
  }
  return modifiers;
}

// With base 10 and growth 1.1, the steps are 11, 12, 13 and so on, each times rarity + 1. Level 3
// is thus 10 + 11 + 12 = 33 at rarity 0, and 10 + 22 + 24 = 56 at rarity 1. At level 1 or below
// the base comes back unchanged.
float ItemData::CalculateValue(float baseValue, int level, int rarity, float growthRate) {
  const float firstStep = baseValue * growthRate;
  float value = baseValue;
  for (int bought = 1; bought < level; ++bought) {
    value += (static_cast<float>(rarity) + 1) * (firstStep + (firstStep - baseValue) * static_cast<float>(bought - 1));
  }
  return value;
}

void ItemData::Reset() {
  const auto types = GearData::GetTypes();
  Id.clear();
  Name.clear();
  Icon = nullptr;
  Type = types.empty() ? "" : types.front().Name;
  // The blank fits every rarity; without a rarity table the upper end stays at 0 rather than -1.
  Rarity = {0, std::max(Count(GearData::GetRarities()) - 1, 0)};
  BaseAttributes.assign(PlayerParametersData::GetPrimaryAttributes().size(), {});
  GrowthRate = 1.1f;
}

}  // namespace progress
