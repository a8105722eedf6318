#include "menu/weapons/StatDisplayItem.h"

namespace menu {

REGISTER(StatDisplayItem)

void StatDisplayItem::SetValues(float current, float addition) {
  // Six digits hide the noise that summing the levels leaves in the last ones.
  _txtCurrentValue->SetText(fmt::format("{:g}", current));
  _txtUpgradeAddedValue->SetText(addition == 0 ? "" : fmt::format("{:+g}", addition));
}

void StatDisplayItem::SetValues(int current, int addition) {
  _txtCurrentValue->SetText(std::to_string(current));
  _txtUpgradeAddedValue->SetText(addition == 0 ? "" : fmt::format("{:+}", addition));
}

}  // namespace menu
