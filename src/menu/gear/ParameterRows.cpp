/*
 * Builds icon-and-label rows by copying a template, and hands back references through which
 * callers later change the texts.
 */
#include "menu/gear/ParameterRows.h"

#include "menu/core/Copies.h"
#include "progress/gear/PlayerParametersData.h"

namespace menu {

ParameterRow ParameterRow::Add(const GameObject& rowTemplate, const Sprite* sprite) {
  GameObject& copy = AddCopy(rowTemplate);
  ParameterRow row{&copy, copy.Child(0).Get<Image>(), copy.GetInChildren<Text>()};
  row.icon->SetSprite(sprite);
  return row;
}

std::vector<ParameterRow> ParameterRow::ForPrimaryAttributes(GameObject& rowTemplate) {
  // Clearing first keeps a second call from adding its rows below those of the first.
  ClearCopies(rowTemplate);
  std::vector<ParameterRow> rows;
  for (const auto& attribute : PlayerParametersData::GetPrimaryAttributes())
    rows.push_back(Add(rowTemplate, attribute.Icon));
  return rows;
}

}  // namespace menu
