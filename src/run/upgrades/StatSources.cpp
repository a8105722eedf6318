/*
 * Supplies the inputs from which weapon stats are worked out. Base sums are gathered per weapon in
 * the constructor, first from the weapon's own data and then from its reached levels, and later
 * calls only look them up. Global bonuses are instead read from the skill tree at each call.
 */
#include "run/upgrades/StatSources.h"

#include "progress/skills/SkillTreeManager.h"
#include "progress/weapons/WeaponDataSO.h"

namespace run {

WeaponBaseStatManager::WeaponBaseStatManager() {
  for (const WeaponDataSO* data : WeaponDataSO::GetAllWeaponsData()) {
    if (!Contains(WeaponDataSO::ALL_WEAPONS, data->WeaponType())) continue;
    AddOwnStats(*data);
    AddLevelStats(*data);
  }
}

float WeaponBaseStatManager::GetWeaponBaseStat(WeaponType weaponType, WeaponStatType effectType) const {
  // A stat that was not entered counts as 1, not 0, so that a share added to it still has
  // something to scale.
  const auto* stats = _weaponBaseStats.Find(weaponType);
  return stats ? stats->GetValue(effectType, 1) : 1;
}

void WeaponBaseStatManager::AddOwnStats(const WeaponDataSO& data) {
  using Stat = WeaponStatType;
  const bool isArea = data.DamageType() == SkillDamageType::Area;
  auto& stats = _weaponBaseStats[data.WeaponType()];
  stats.AddValue(Stat::Damage, data.Damage());
  stats.AddValue(Stat::FireRate, data.FireRate());
  stats.AddValue(Stat::Size, isArea ? data.InstantAoeRadius() : data.ProjectileColliderRadius());
  stats.AddValue(Stat::Penetration, data.ProjectileHealth());
  stats.AddValue(Stat::AmountPerShot, data.AmountPerShot());
  stats.AddValue(Stat::Duration, data.Duration());
  stats.AddValue(Stat::Speed, data.ProjectileSpeed());
  stats.AddValue(Stat::ReloadDuration, data.ReloadDuration());
  stats.AddValue(Stat::SubProjectileAmount, data.ProjectileAmountToSpawnOnHit());
  stats.AddValue(Stat::SubAoeAmount, data.AoeAmountToSpawnOnHit());
}

void WeaponBaseStatManager::AddLevelStats(const WeaponDataSO& data) {
  // The level is an index and is itself included: level 0 applies the first entry, and level 5 of
  // three entries stops at index 2. An empty list gives -1, so nothing is added.
  const int last = std::min(data.GetCurrentLevel(), Count(data.UpgradeLevels()) - 1);
  for (int level = 0; level <= last; ++level) {
    for (const StatData& stat : data.UpgradeLevels()[level].AddedStats) {
      // Filed under the weapon the stat names, which may differ from the one that owns the level.
      _weaponBaseStats[stat.Weapon].AddValue(stat.Type, stat.AddedValue);
    }
  }
}

bool GlobalStatManager::TryGetGlobalStatValue(GlobalStatType effectType, float& value, float defaultVal) const {
  const SkillTreeManager* skills = effectType == GlobalStatType::Damage ? SkillTreeManager::Instance() : nullptr;
  value = skills ? static_cast<float>(skills->GetAddedDamage()) : defaultVal;
  return skills != nullptr;
}

}  // namespace run
