/*
 * Draws a rarity from a generator, then an item that allows this rarity, and can expand the pair
 * into the values the item has at a given level. The shorter overloads feed the longer ones, so a
 * failed lookup at any step passes on as an empty result.
 */
#include "progress/gear/GearManager.h"

namespace progress {

ItemInformation GearManager::GenerateItem(std::string_view generatorId) {
  const GeneratorData* generator = GeneratorData::GetItem(generatorId);
  return generator ? GenerateItem(*generator) : ItemInformation{};
}

ItemInformation GearManager::GenerateItem(const GeneratorData& generatorData) {
  const int rarity = generatorData.GenerateRarity();
  const ItemData* item = ItemData::GetRandomItemForRarity(rarity);
  return item ? ItemInformation{item->Id, rarity} : ItemInformation{};
}

ItemFullInformation GearManager::GenerateFullInformation(std::string_view generatorId, int level) {
  return GenerateFullInformation(GenerateItem(generatorId), level);
}

ItemFullInformation GearManager::GenerateFullInformation(const GeneratorData& generatorData, int level) {
  return GenerateFullInformation(GenerateItem(generatorData), level);
}

ItemFullInformation GearManager::GenerateFullInformation(const ItemInformation& itemInformation, int level) {
  const ItemData* item = ItemData::GetItem(itemInformation.Id);
  // The attributes and modifiers are worked out by the item itself, so they cannot be filled in
  // without one; a caller tells failure by the null item.
  if (!item) return {};
  const int rarity = itemInformation.Rarity;
  return {item, level, rarity, item->GetBaseAttributesFor(level, rarity), item->GetModifiersDataFor(rarity)};
}

}  // namespace progress
