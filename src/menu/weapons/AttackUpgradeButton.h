#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menu/Menu.h"
#include "progress/weapons/CardsSlider.h"
#include "progress/weapons/WeaponType.h"

namespace menu {

class AttacksUpgradesScreen;
class StarIconDisplay;

/// One weapon's card. Its level and stars follow the bar, not the save, so they change as the bar fills. There is a
/// star for each level from the last milestone to the next.
class AttackUpgradeButton final : public Component {
 public:
  Signal<const WeaponDataSO&> Clicked;
  /// After each level that the bar passes.
  Event<> LeveledUp;

  progress::WeaponType WeaponType() const { return _skillType; }
  /// Shows the weapon's stored level and cards at once.
  void Init(const WeaponDataSO& weaponData);
  /// Chooses the locked or the unlocked look, and lets the bar catch up.
  void UpdateDisplay();
  void OnClick();

 private:
  void OnCreate() override;
  void OnLeveledUp();
  void UpdateLevelText();
  void BuildStars();
  void FillNextStar();
  bool IsMilestone(int level) const;
  /// Both are 0 when there is none.
  int LastMilestone(int level) const;
  int NextMilestone(int level) const;

  progress::WeaponType _skillType = progress::WeaponType::None;
  Ref<Text> _txtLevel;
  Ref<AttacksUpgradesScreen> _screen;
  Ref<CardsSlider> _sliderCards;
  Ref<GameObject> _starsParent;
  Template<StarIconDisplay> _starPrefab;
  // The rest are optional.
  Ref<Image> _imgIconUnlocked;
  Ref<Image> _imgIconLocked;
  Ref<Text> _txtName;
  Ref<Text> _txtUnlock;
  Ref<GameObject> _parentLocked;
  Ref<GameObject> _parentUnlocked;

  const WeaponDataSO* _weaponData = nullptr;
  std::vector<Ref<StarIconDisplay>> _stars;

  REFLECT(AttackUpgradeButton, Component, LeveledUp, _skillType, _txtLevel, _screen, _sliderCards, _starsParent,
          _starPrefab, _imgIconUnlocked, _imgIconLocked, _txtName, _txtUnlock, _parentLocked, _parentUnlocked, OnClick)
};

}  // namespace menu
