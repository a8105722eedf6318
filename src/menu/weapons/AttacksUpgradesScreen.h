#pragma once

#include <queue>

#include "engine/ui/Text.h"
#include "menu/Menu.h"
#include "progress/weapons/WeaponDataSO.h"

namespace menu {

class AttackUpgradeButton;
class AttackUpgradeDetailsPopup;
class OBHoldableButton;
class WeaponRankUpPopup;

/// The weapon cards. It opens a weapon's details, and announces the milestones that the cards' bars pass: one at a
/// time, oldest first.
class AttacksUpgradesScreen final : public Component {
 public:
  /// Lets every card catch up with the save.
  void UpdateDisplay();
  void OnReachedMilestone(const WeaponDataSO& weaponData, const WeaponLevel& milestoneLevel);

 private:
  struct WeaponRankUpData {
    const WeaponDataSO* WeaponData;
    const WeaponLevel* MilestoneLevel;
  };

  void OnCreate() override;
  void OnEnable() override;
  void OnWeaponButtonClicked(const WeaponDataSO& weaponData);
  void ShowRankUpPopup();

  Ref<AttackUpgradeDetailsPopup> _popup;
  /// Optional.
  Ref<WeaponRankUpPopup> _popupRankUp;
  std::vector<Ref<AttackUpgradeButton>> _buttons;
  Ref<OBHoldableButton> _buttonBuy;
  Ref<Text> _txtWeaponsUnlockedMain;
  Ref<Text> _txtWeaponsUnlockedSide;

  std::queue<WeaponRankUpData> _rankUpQueue;

  REFLECT(AttacksUpgradesScreen, Component, _popup, _popupRankUp, _buttons, _buttonBuy, _txtWeaponsUnlockedMain,
          _txtWeaponsUnlockedSide)
};

}  // namespace menu
