#include "run/upgrades/StatsManager.h"

#include "progress/weapons/WeaponDataSO.h"

namespace run {
namespace {

using Stat = WeaponStatType;

}  // namespace

float StatsManager::CalcMultipleBetweenRange(float minVal, float maxVal, float multiple) {
  const float share = multiple >= 1 ? multiple - 1 : multiple;
  return share > 1 ? maxVal : LerpUnclamped(minVal, maxVal, share);
}

void StatsManager::AddNewWeaponStats(const WeaponDataSO& data) {
  const WeaponType type = data.WeaponType();
  _weaponsData[type] = &data;
  if (data.CauseStateEffect() && !_weaponStateEffects.Contains(type)) _weaponStateEffects[type] = data.StateEffect();
  UpdateWeaponData(type);
}

void StatsManager::AddStats(const std::vector<StatData>& stats) {
  std::vector<WeaponType> changed;
  for (const StatData& stat : stats) {
    _weaponUpgrades[stat.Weapon].AddValue(stat.Type, stat.AddedValue);
    if (!Contains(changed, stat.Weapon)) changed.push_back(stat.Weapon);
  }
  for (const WeaponType type : changed) RefreshWeapon(type);
}

float StatsManager::GetStatValue(WeaponType type, Stat stat, float defaultRetval) const {
  const auto* sums = _weaponUpgrades.Find(type);
  return sums ? sums->GetValue(stat, defaultRetval) : defaultRetval;
}

void StatsManager::UpdateAllWeaponsStats() {
  for (const auto snapshot = _weaponProjData; const auto& entry : snapshot) RefreshWeapon(entry.first);
}

float StatsManager::GetFireRate(const WeaponDataSO& data) const { return Scaled(data, Stat::FireRate); }

int StatsManager::GetMagazineSize(const WeaponDataSO& data) const { return Counted(data, Stat::MagazineSize); }

int StatsManager::GetAmountPerShot(const WeaponDataSO& data) const { return Counted(data, Stat::AmountPerShot); }

float StatsManager::CalcReloadDuration(const WeaponDataSO& data) const {
  const float factor = 1 + Upgrades(data, Stat::ReloadDuration) + Global(GlobalStatType::Cooldown);
  return std::max(Base(data, Stat::ReloadDuration) * factor, data.ReloadDurationMin());
}

float StatsManager::GetDuration(const WeaponDataSO& data) const { return Scaled(data, Stat::Duration); }

void StatsManager::RefreshWeapon(WeaponType type) {
  UpdateWeaponData(type);
  _weaponStatsChanged(type);
}

void StatsManager::UpdateWeaponData(WeaponType type) {
  if (!_weaponsData.Contains(type)) return;
  const WeaponDataSO& data = *_weaponsData.At(type);
  const float size = Scaled(data, Stat::Size);
  const int zones = data.HaveAoeOnHit() ? Counted(data, Stat::SubAoeAmount) : 0;
  const int projectiles = data.HaveProjectileOnHit() ? Counted(data, Stat::SubProjectileAmount) : 0;

  if (data.DamageType() == SkillDamageType::Projectile) {
    _weaponProjData[type] = {.Damage = GetDamage(data),
                             .Speed = Scaled(data, Stat::Speed),
                             .MaxHealth = Counted(data, Stat::Penetration),
                             .ColliderSize = size,
                             .Duration = GetDuration(data),
                             .AoEAmountToSpawnOnHit = zones,
                             .ProjectileAmountToSpawnOnHit = projectiles};
  } else if (data.DamageType() == SkillDamageType::Area) {
    _weaponAoeData[type] = {.Damage = GetDamage(data),
                            .Radius = size,
                            .Duration = GetDuration(data),
                            .AoEAmountToSpawn = zones,
                            .ProjectileAmountToSpawn = projectiles};
  }
}

Damage StatsManager::GetDamage(const WeaponDataSO& data) const {
  const int base =
      SaturatingAdd(TruncateToInt(Base(data, Stat::Damage)), TruncateToInt(Global(GlobalStatType::Damage)));
  const float chanceShare = Upgrades(data, Stat::CriticalChance) + Global(GlobalStatType::CriticalChance);
  const UnitStateEffectData* effect = _weaponStateEffects.Find(data.WeaponType());
  return {.Value = SaturatingAdd(base, RoundToInt(Upgrades(data, Stat::Damage) * static_cast<float>(base))),
          .CritChance = CalcMultipleBetweenRange(data.CriticalChanceInitial(), data.CriticalChanceMax(), chanceShare),
          .CritMultiple = data.CriticalMultipleInitial() + Upgrades(data, Stat::CriticalDamage) +
                          Global(GlobalStatType::CriticalMultiple),
          .StateEffect = effect ? *effect : UnitStateEffectData{}};
}

float StatsManager::Base(const WeaponDataSO& data, Stat stat) const {
  return _baseStatManager.GetWeaponBaseStat(data.WeaponType(), stat);
}

float StatsManager::Upgrades(const WeaponDataSO& data, Stat stat) const {
  return GetStatValue(data.WeaponType(), stat, 0);
}

float StatsManager::Global(GlobalStatType stat) const {
  float value = 0;
  _globalStatsManager.TryGetGlobalStatValue(stat, value, 0);
  return value;
}

float StatsManager::Scaled(const WeaponDataSO& data, Stat stat) const {
  const float base = Base(data, stat);
  return base + base * Upgrades(data, stat);
}

int StatsManager::Counted(const WeaponDataSO& data, Stat stat) const {
  return SaturatingAdd(TruncateToInt(Base(data, stat)), TruncateToInt(Upgrades(data, stat)));
}

}  // namespace run
