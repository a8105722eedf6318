/*
 * Fills the popup from a weapon's data each time it is shown: icon, title and level first, then
 * the stat rows, then the milestone rows. A stat is the base value plus what every level up to the
 * stored one adds. The base may come from another weapon, named by the weapon's own settings,
 * while the levels stay its own.
 */
#include "menu/weapons/AttackUpgradeDetailsPopup.h"

#include "menu/weapons/AttackUpgradeMilestoneItem.h"
#include "menu/weapons/StatDisplayItem.h"

namespace menu {
namespace {

using Stat = WeaponStatType;

float BaseValue(const WeaponStatsSO& source, Stat stat) {
  switch (stat) {
    case Stat::Damage:
      return static_cast<float>(source.Damage());
    case Stat::ReloadDuration:
      return source.ReloadDuration();
    case Stat::Penetration:
      return static_cast<float>(source.ProjectileHealth());
    case Stat::Duration:
      return source.Duration();
    case Stat::AmountPerShot:
      return static_cast<float>(source.AmountPerShot());
    case Stat::Size:
      // As in a run, a blast is as large as its area.
      return source.DamageType() == SkillDamageType::Area ? source.InstantAoeRadius()
                                                          : source.ProjectileColliderRadius();
    default:
      return 0;
  }
}

/// `sourceType` is whose stat the row shows; the levels are always those of `weapon`.
void ShowStat(StatDisplayItem& row, const WeaponDataSO& weapon, bool isShown, WeaponType sourceType, Stat stat) {
  row.Owner().SetActive(isShown);
  if (!isShown) return;

  const std::vector<WeaponLevel>& levels = weapon.UpgradeLevels();
  const auto addedBy = [&](int level) {
    float added = 0;
    levels[level].TryGetStatValue(sourceType, stat, added);
    return added;
  };
  // Another weapon's data may not be found, and then the sum below starts from 0.
  const WeaponDataSO* source =
      sourceType == weapon.WeaponType() ? &weapon : WeaponDataSO::NaiveGetWeaponData(sourceType);
  // A stored level past the end of the list counts as the last one.
  const int currentLevel = std::min(weapon.GetCurrentLevel(), Count(levels) - 1);

  float current = source ? BaseValue(*source, stat) : 0;
  // Level 0 adds its share too. With a base of 10 and levels that add 0, 5 and 5, a stored level
  // of 2 shows 20.
  for (int level = 0; level <= currentLevel; ++level) {
    // Amounts are cut to whole numbers level by level, so two levels of 0.5 add nothing, not 1.
    current += stat == Stat::AmountPerShot ? std::trunc(addedBy(level)) : addedBy(level);
  }
  // The next level is read only below the maximum, so IsMax() must be true on the last level or
  // the index would run past the list.
  row.SetValues(current, weapon.IsMax() ? 0 : addedBy(currentLevel + 1));
}

}  // namespace

REGISTER(AttackUpgradeDetailsPopup)

void AttackUpgradeDetailsPopup::Show(const WeaponDataSO& weaponData) {
  _imgIcon->SetSprite(weaponData.Icon());
  _txtTitle->SetText(weaponData.DisplayName());
  // The sum stops at the largest value instead of overflowing.
  _txtLvl->SetText(std::to_string(SaturatingAdd(weaponData.GetCurrentLevel(), 1)));
  ShowStats(weaponData);
  ShowMilestones(weaponData);
  Owner().SetActive(true);
  // Raised when the popup is filled and active.
  Showen();
}

void AttackUpgradeDetailsPopup::Hide() {
  // Raised before the base class hides the popup. AttacksUpgradesScreen calls this whenever it is
  // enabled, so listeners may hear it without a Showen before it.
  Hidden();
  Screen::Hide();
}

void AttackUpgradeDetailsPopup::ShowRandomUpgrade(const RandomUpgradeSO& /*upgrade*/) {
  if (_parentRandomUpgrade) _parentRandomUpgrade->SetActive(true);
}

void AttackUpgradeDetailsPopup::HideRandomUpgrade() {
  if (_parentRandomUpgrade) _parentRandomUpgrade->SetActive(false);
}

void AttackUpgradeDetailsPopup::ShowStats(const WeaponDataSO& weapon) {
  ShowStat(*_statDmg, weapon, weapon.MetaShowDmg(), weapon.MetaWeaponTypeDmg(), Stat::Damage);
  ShowStat(*_statFirerate, weapon, weapon.MetaShowReload(), weapon.MetaWeaponTypeReload(), Stat::ReloadDuration);
  ShowStat(*_statPenetration, weapon, weapon.MetaShowPenetration(), weapon.MetaWeaponTypePenetration(),
           Stat::Penetration);
  ShowStat(*_statDuration, weapon, weapon.MetaShowDuration(), weapon.MetaWeaponTypeDuration(), Stat::Duration);
  ShowStat(*_statAmount, weapon, weapon.MetaShowAmount(), weapon.MetaWeaponTypeAmount(), Stat::AmountPerShot);
  ShowStat(*_statSize, weapon, weapon.MetaShowSize(), weapon.MetaWeaponTypeSize(), Stat::Size);
}

void AttackUpgradeDetailsPopup::ShowMilestones(const WeaponDataSO& weapon) {
  const std::vector<WeaponLevel>& levels = weapon.UpgradeLevels();
  int used = 0;
  // Ends when the levels or the rows run out, so milestones beyond the last row are not listed.
  // With milestones at 4 and 9 and three rows, the rows read 5 and 10 and the third is switched
  // off.
  for (int level = 0; level < Count(levels) && used < Count(_milestones); ++level) {
    if (!levels[level].IsMilestone) continue;
    AttackUpgradeMilestoneItem& row = *_milestones[used++];
    // No upgrade is passed, so these rows keep their description as written and do not react to a
    // click.
    row.Init(level + 1, levels[level].MilestoneDescription, nullptr);
    // A milestone counts as reached at its own level, not only after it.
    weapon.GetCurrentLevel() < level ? row.SetLocked() : row.SetUnlocked();
  }
  for (int i = 0; i < Count(_milestones); ++i) _milestones[i]->Owner().SetActive(i < used);
}

}  // namespace menu
