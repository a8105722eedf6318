/*
 * Ties a weapon's card to its slider: Init binds the weapon and draws the level and stars, and
 * from then on each LeveledUp of the slider moves them on. Between milestones one more star is
 * filled; on a milestone the row is rebuilt and the screen is told. Init must come first, and
 * until then UpdateDisplay and OnClick do nothing.
 */
#include "menu/weapons/AttackUpgradeButton.h"

#include "menu/core/AudioEffects.h"
#include "menu/core/StarIconDisplay.h"
#include "menu/weapons/AttacksUpgradesScreen.h"

namespace menu {

REGISTER(AttackUpgradeButton)

void AttackUpgradeButton::OnCreate() { _sliderCards->LeveledUp.Subscribe(this, &AttackUpgradeButton::OnLeveledUp); }

void AttackUpgradeButton::Init(const WeaponDataSO& weaponData) {
  _weaponData = &weaponData;
  _sliderCards->Init(weaponData);
  UpdateLevelText();
  if (_txtName) _txtName->SetText(weaponData.DisplayName());
  if (_imgIconUnlocked) _imgIconUnlocked->SetSprite(weaponData.Icon());
  if (_imgIconLocked) _imgIconLocked->SetSprite(weaponData.Icon());
  // A locked weapon gets its stars too, since it may be unlocked while the menu is up.
  BuildStars();
}

void AttackUpgradeButton::UpdateDisplay() {
  if (!_weaponData) return;
  const bool isUnlocked = WeaponDataSO::IsUnlocked(_skillType);
  if (_parentLocked) _parentLocked->SetActive(!isUnlocked);
  if (_parentUnlocked) _parentUnlocked->SetActive(isUnlocked);
  if (isUnlocked) {
    _sliderCards->UpdateSlider();
  } else if (_txtUnlock) {
    // Stages count from 0 in the data and from 1 on screen, so stage 4 reads "Reach stage 5".
    _txtUnlock->SetText(fmt::format("Reach stage {}", WeaponDataSO::GetUnlockStage(_skillType) + 1));
  }
}

void AttackUpgradeButton::OnClick() {
  if (!_weaponData) return;
  Click();
  Clicked(*_weaponData);
}

void AttackUpgradeButton::OnLeveledUp() {
  UpdateLevelText();
  if (const int level = _sliderCards->CurrentLvl(); IsMilestone(level)) {
    BuildStars();
    // IsMilestone has already checked that the level lies within the list.
    _screen->OnReachedMilestone(*_weaponData, _weaponData->UpgradeLevels()[level]);
  } else {
    FillNextStar();
  }
  // Raised last, so listeners find the text and the stars up to date.
  LeveledUp();
}

void AttackUpgradeButton::UpdateLevelText() { _txtLevel->SetText(std::to_string(_sliderCards->CurrentLvl() + 1)); }

void AttackUpgradeButton::BuildStars() {
  // The list is emptied first, so no destroyed star stays in it, even when the count below is
  // invalid.
  for (StarIconDisplay* star : std::exchange(_stars, {})) star->Owner().Destroy();

  const int lastLevel = Count(_weaponData->UpgradeLevels()) - 1;
  const int level = std::min(_sliderCards->CurrentLvl(), lastLevel);
  // A weapon that ends on a milestone keeps the row that it has just completed.
  const int rowLevel = level == lastLevel && IsMilestone(level) ? level - 1 : level;
  // With milestones at 4 and 9, level 6 gives a row of 5 stars with 2 filled. If 9 is also the
  // last level, reaching it counts from 8: the same 5 stars, all filled.
  const int first = LastMilestone(rowLevel);
  const int count = NextMilestone(rowLevel) - first;
  // With no milestone ahead, NextMilestone gives 0 and the count cannot be positive, so the card
  // is left without stars.
  if (count <= 0) return Log::Error("Star count is invalid: {}", count);

  for (int i = 0; i < count; ++i) {
    StarIconDisplay& star = Instantiate(*_starPrefab, &*_starsParent);
    if (i < level - first) star.Activate(false);
    _stars.emplace_back(&star);
  }
}

void AttackUpgradeButton::FillNextStar() {
  const int level = _sliderCards->CurrentLvl();
  // The first star stands for the level after the milestone: with one at 4, level 5 fills star 0.
  const int index = level - LastMilestone(level) - 1;
  if (index < 0 || index >= Count(_stars)) return Log::Error("Invalid last star position: {}", index);
  _stars[index]->Activate(true);
}

bool AttackUpgradeButton::IsMilestone(int level) const {
  const std::vector<WeaponLevel>& levels = _weaponData->UpgradeLevels();
  return level >= 0 && level < Count(levels) && levels[level].IsMilestone;
}

int AttackUpgradeButton::LastMilestone(int level) const {
  while (level > 0 && !IsMilestone(level)) --level;
  // Before the first milestone the row counts from level 0, whether or not that is a milestone
  // itself.
  return std::max(level, 0);
}

int AttackUpgradeButton::NextMilestone(int level) const {
  for (int next = level + 1; next < Count(_weaponData->UpgradeLevels()); ++next) {
    if (IsMilestone(next)) return next;
  }
  return 0;
}

}  // namespace menu
