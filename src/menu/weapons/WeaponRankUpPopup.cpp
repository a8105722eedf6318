/*
 * Fills in a milestone's popup before showing it, and signals after hiding it.
 */
#include "menu/weapons/WeaponRankUpPopup.h"

namespace menu {

REGISTER(WeaponRankUpPopup)

void WeaponRankUpPopup::ShowScreen(const WeaponDataSO& weaponData, const WeaponLevel& milestoneLevel) {
  _imgIcon->SetSprite(weaponData.Icon());
  _txtName->SetText(weaponData.DisplayName());
  _txtDescription->SetText(milestoneLevel.MilestoneDescription);
  Owner().SetActive(true);
}

void WeaponRankUpPopup::Hide() {
  // Were `OnClose` raised first, a popup shown again by its handler would be hidden here.
  Screen::Hide();
  OnClose();
}

}  // namespace menu
