/*
 * Binds each button to its weapon, opens the details popup on a click, and announces milestones
 * one at a time. Buttons report a milestone through OnReachedMilestone, which queues it;
 * ShowRankUpPopup takes the next one, either at once or when the popup before it closes.
 */
#include "menu/weapons/AttacksUpgradesScreen.h"

#include "menu/core/OBHoldableButton.h"
#include "menu/weapons/AttackUpgradeButton.h"
#include "menu/weapons/AttackUpgradeDetailsPopup.h"
#include "menu/weapons/WeaponRankUpPopup.h"

namespace menu {
namespace {

/// The counter promises more main weapons than there are so far.
constexpr int kMainWeaponSlots = 6;

std::string UnlockedText(int unlocked, int total) { return fmt::format("{}/{} UNLOCKED", unlocked, total); }

}  // namespace

REGISTER(AttacksUpgradesScreen)

void AttacksUpgradesScreen::OnCreate() {
  for (AttackUpgradeButton* button : _buttons) {
    const WeaponDataSO* weaponData = WeaponDataSO::NaiveGetWeaponData(button->WeaponType());
    if (!weaponData) {
      Log::Error("WeaponData not found for {}", EnumName(button->WeaponType()));
      // The button stays without a weapon, so its later updates and clicks do nothing.
      continue;
    }
    button->Init(*weaponData);
    button->Clicked.Subscribe(this, &AttacksUpgradesScreen::OnWeaponButtonClicked);
  }
  if (_popupRankUp) _popupRankUp->OnClose.Subscribe(this, &AttacksUpgradesScreen::ShowRankUpPopup);
}

void AttacksUpgradesScreen::OnEnable() {
  _popup->Hide();
  UpdateDisplay();
  _txtWeaponsUnlockedMain->SetText(UnlockedText(Count(WeaponDataSO::GetMainUnlockedWeapons()), kMainWeaponSlots));
  _txtWeaponsUnlockedSide->SetText(
      UnlockedText(Count(WeaponDataSO::GetSideUnlockedWeapons()), Count(WeaponDataSO::SIDE_WEAPONS)));
}

void AttacksUpgradesScreen::UpdateDisplay() {
  for (AttackUpgradeButton* button : _buttons) button->UpdateDisplay();
}

void AttacksUpgradesScreen::OnWeaponButtonClicked(const WeaponDataSO& weaponData) { _popup->Show(weaponData); }

void AttacksUpgradesScreen::OnReachedMilestone(const WeaponDataSO& weaponData, const WeaponLevel& milestoneLevel) {
  // The queue holds pointers, so the weapon data and its list of levels must stay in place until
  // the popup has been shown.
  _rankUpQueue.push({&weaponData, &milestoneLevel});
  ShowRankUpPopup();
}

void AttacksUpgradesScreen::ShowRankUpPopup() {
  // Called on each new milestone and on each close. If two arrive while a popup is open, both
  // wait, and each close brings up one.
  if (!_popupRankUp || _popupRankUp->IsOpen() || _rankUpQueue.empty()) return;
  // Copied, since pop destroys the front entry. The entry is gone before the popup opens, so it
  // cannot be shown twice.
  const WeaponRankUpData next = _rankUpQueue.front();
  _rankUpQueue.pop();
  _popupRankUp->ShowScreen(*next.WeaponData, *next.MilestoneLevel);
  // Or a held finger would go on buying behind the announcement.
  _buttonBuy->StopButtonInteraction();
}

}  // namespace menu
