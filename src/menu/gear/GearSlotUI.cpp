/*
 * Draws a piece of gear into a button: rarity background, icons, level and stars. Present hides
 * the slot for an empty piece and otherwise hands over to Setup, which stores the piece and the
 * click handler and clears the marks, so callers set marks afterwards.
 */
#include "menu/gear/GearSlotUI.h"

#include "foundation/helpers/TextHelpers.h"
#include "menu/core/Copies.h"
#include "progress/gear/GearData.h"

namespace menu {

REGISTER(GearSlotUI)

void GearSlotUI::Setup(const ItemData& gearData, const progress::GearInfo& gearInfo, std::function<void()> onClick) {
  const auto& tables = *progress::GearData::GetFile();
  // The slot keeps a pointer and no copy, so the item data must outlive its use here.
  _gearData = &gearData;
  _gearInfo = gearInfo;
  _onClick = std::move(onClick);

  _background->SetSprite(tables.Rarities.at(gearInfo.GetGrade()).Icon);
  _icon->SetSprite(gearData.Icon);
  _typeIcon->SetSprite(tables.Types.at(tables.GetTypeIndex(gearData.Type)).Icon);
  _level->SetText(gearInfo.Level > 0 ? TextHelpers::NumberToText(gearInfo.Level) : "");
  ClearCopies(*_star);
  for (int i = 0; i < gearInfo.GetStars(); ++i) AddCopy(*_star);

  SetAlert(false);
  SetEquipped(false);
  SetDisabled(false);
}

void GearSlotUI::Present(const progress::GearInfo& gearInfo, std::function<void()> onClick) {
  // For an empty piece Setup is skipped, so the hidden slot still holds its former piece and
  // handler.
  if (!gearInfo.IsEmpty()) Setup(*ItemData::GetItem(gearInfo.Id), gearInfo, std::move(onClick));
  Owner().SetActive(!gearInfo.IsEmpty());
}

void GearSlotUI::SetDisabled(bool isOn) {
  _disabled->SetActive(isOn);
  SetInteractable(!isOn);
}

void GearSlotUI::OnClick() {
  // On a copy, since the click may set this slot up anew.
  const auto onClick = _onClick;
  if (onClick) onClick();
}

}  // namespace menu
