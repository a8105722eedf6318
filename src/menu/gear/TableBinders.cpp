/*
 * Puts an icon or a colour from the gear and parameter tables on an image or a text each time a
 * component is enabled. Each OnEnable goes through Match, which fills an unset target and finds
 * the entry for the component's key, and then applies one field of that entry. Where Match returns
 * null, the target keeps the look it had.
 */
#include "menu/gear/TableBinders.h"

#include "progress/gear/GearData.h"
#include "progress/gear/PlayerParametersData.h"

namespace menu {
namespace {

/// The entry to apply; null if there is none, or nothing to apply it to.
template <class Target, class Entry>
const Entry* Match(const GameObject& owner, Ref<Target>& target, std::span<const Entry> entries,
                   std::string Entry::*field, const std::string& key) {
  // The component's own reference is filled, so later enables skip the lookup once it has found
  // something.
  if (!target) target = owner.Get<Target>();
  // The search runs from the back: with the keys A, B, A it stops at the third entry.
  const auto last =
      std::find_if(entries.rbegin(), entries.rend(), [&](const Entry& entry) { return entry.*field == key; });
  // The result points into the table, not at a copy. The target is tested here as well, so a
  // caller that gets an entry can use its target unchecked.
  return target && last != entries.rend() ? &*last : nullptr;
}

}  // namespace

REGISTER(RarityIcon)
REGISTER(RarityImageColor)
REGISTER(RarityTextColor)
REGISTER(RarityRichTextColor)
REGISTER(TypeIcon)
REGISTER(ModifierIcon)
REGISTER(PrimaryAttributeIcon)

void RarityIcon::OnEnable() {
  const auto* rarity = Match(Owner(), _image, GearData::GetRarities(), &RarityData::Name, _rarity);
  if (rarity) _image->SetSprite(rarity->Icon);
}

void RarityImageColor::OnEnable() {
  const auto* rarity = Match(Owner(), _image, GearData::GetRarities(), &RarityData::Name, _rarity);
  if (rarity) _image->SetColor(rarity->Color);
}

void RarityTextColor::OnEnable() {
  const auto* rarity = Match(Owner(), _text, GearData::GetRarities(), &RarityData::Name, _rarity);
  if (rarity) _text->SetColor(rarity->Color);
}

void TypeIcon::OnEnable() {
  const auto* type = Match(Owner(), _image, GearData::GetTypes(), &TypeData::Name, _type);
  if (type) _image->SetSprite(type->Icon);
}

void ModifierIcon::OnEnable() {
  const auto* modifier = Match(Owner(), _image, PlayerParametersData::GetModifiers(), &ModifierData::Id, _modifierId);
  if (modifier) _image->SetSprite(modifier->Icon);
}

void PrimaryAttributeIcon::OnEnable() {
  const auto* attribute = Match(Owner(), _image, PlayerParametersData::GetPrimaryAttributes(),
                                &PrimaryAttributeData::Id, _primaryAttributeId);
  if (attribute) _image->SetSprite(attribute->Icon);
}

}  // namespace menu
