#pragma once

#include "engine/ui/Text.h"
#include "menu/Menu.h"

namespace progress {
class RandomUpgradeSO;
}

namespace menu {

class AttackUpgradeDetailsPopup;

/// One milestone in a weapon's details: its level, what it brings, and whether it is reached.
class AttackUpgradeMilestoneItem final : public Component {
 public:
  /// With an upgrade, its title stands in for "[upgrade]" in the description, and a click shows it.
  void Init(int level, std::string desc, const RandomUpgradeSO* unlockedUpgrade);
  void SetLocked() { ShowReached(false); }
  void SetUnlocked() { ShowReached(true); }
  void OnClick();

 private:
  void ShowReached(bool isReached);

  Ref<Text> _txtLvl;
  Ref<Text> _txtDesc;
  std::string _stringPreUpgradeTag;
  std::string _stringPostUpgradeTag;
  Ref<GameObject> _objLocked;
  Ref<GameObject> _objUnlocked;
  Ref<AttackUpgradeDetailsPopup> _popup;

  const RandomUpgradeSO* _unlockedUpgrade = nullptr;

  REFLECT(AttackUpgradeMilestoneItem, Component, _txtLvl, _txtDesc, _stringPreUpgradeTag, _stringPostUpgradeTag,
          _objLocked, _objUnlocked, _popup, OnClick)
};

}  // namespace menu
