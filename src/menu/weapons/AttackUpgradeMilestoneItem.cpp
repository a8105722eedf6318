/*
 * Fills one milestone row and remembers its upgrade, if it has one, so that a click can have the
 * details popup show it.
 */
#include "menu/weapons/AttackUpgradeMilestoneItem.h"

#include "foundation/helpers/TextHelpers.h"
#include "menu/weapons/AttackUpgradeDetailsPopup.h"
#include "progress/upgrades/RandomUpgradeSO.h"

namespace menu {

REGISTER(AttackUpgradeMilestoneItem)

void AttackUpgradeMilestoneItem::Init(int level, std::string desc, const RandomUpgradeSO* unlockedUpgrade) {
  // Stored even when null, so a row used again does not open the upgrade of an earlier weapon.
  _unlockedUpgrade = unlockedUpgrade;
  if (unlockedUpgrade) {
    // The two tag strings go directly around the title and come from the row's own settings.
    desc = TextHelpers::Replace(desc, "[upgrade]",
                                _stringPreUpgradeTag + unlockedUpgrade->DisplayTitle() + _stringPostUpgradeTag);
  }
  _txtLvl->SetText(std::to_string(level));
  _txtDesc->SetText(desc);
}

void AttackUpgradeMilestoneItem::ShowReached(bool isReached) {
  _objLocked->SetActive(!isReached);
  _objUnlocked->SetActive(isReached);
}

void AttackUpgradeMilestoneItem::OnClick() {
  if (_unlockedUpgrade) _popup->ShowRandomUpgrade(*_unlockedUpgrade);
}

}  // namespace menu
