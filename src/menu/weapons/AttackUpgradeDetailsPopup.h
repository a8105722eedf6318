#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menu/core/Screen.h"
#include "progress/weapons/WeaponDataSO.h"

namespace menu {

class AttackUpgradeMilestoneItem;
class StatDisplayItem;

/// A weapon's stats at its stored level, what the next level adds, and its milestones. Skills and a run's upgrades are
/// left out, and nothing is kept from one weapon to the next.
class AttackUpgradeDetailsPopup final : public Screen {
 public:
  Event<> Showen;
  Event<> Hidden;

  void Show(const WeaponDataSO& weaponData);
  void Hide() override;
  void ShowRandomUpgrade(const RandomUpgradeSO& upgrade);
  void HideRandomUpgrade();

 private:
  void ShowStats(const WeaponDataSO& weapon);
  void ShowMilestones(const WeaponDataSO& weapon);

  Ref<Text> _txtTitle;
  Ref<Text> _txtLvl;
  Ref<Image> _imgIcon;
  std::vector<Ref<AttackUpgradeMilestoneItem>> _milestones;
  Ref<StatDisplayItem> _statDmg;
  Ref<StatDisplayItem> _statAmount;
  Ref<StatDisplayItem> _statSize;
  Ref<StatDisplayItem> _statPenetration;
  Ref<StatDisplayItem> _statFirerate;
  Ref<StatDisplayItem> _statDuration;
  /// Optional: the panel for an upgrade that a milestone unlocks.
  Ref<GameObject> _parentRandomUpgrade;

  REFLECT(AttackUpgradeDetailsPopup, Screen, Showen, Hidden, _txtTitle, _txtLvl, _imgIcon, _milestones, _statDmg,
          _statAmount, _statSize, _statPenetration, _statFirerate, _statDuration, _parentRandomUpgrade,
          HideRandomUpgrade)
};

}  // namespace menu
