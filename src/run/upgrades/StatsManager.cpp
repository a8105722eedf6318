/*
 * Turns base values, global bonuses and the sums of taken upgrades into the numbers weapons fight
 * with. Upgrades are added to a sum per weapon and stat; the damage record of each weapon touched
 * is then rebuilt and the change announced. Fire rate, magazine, reload and the like are not
 * stored but worked out at each call. A weapon has no record until it is registered through
 * AddNewWeaponStats, though its sums may start earlier.
 */
#include "run/upgrades/StatsManager.h"

#include "progress/weapons/WeaponDataSO.h"

namespace run {
namespace {

using Stat = WeaponStatType;

}  // namespace

float StatsManager::CalcMultipleBetweenRange(float minVal, float maxVal, float multiple) {
  // With a range of 0.1 to 0.5, both 0.25 and 1.25 give a share of 0.25 and so 0.2, while 2.5
  // gives 1.5 and is held at 0.5. Only the upper end is held; a negative share goes past `minVal`.
  const float share = multiple >= 1 ? multiple - 1 : multiple;
  return share > 1 ? maxVal : LerpUnclamped(minVal, maxVal, share);
}

void StatsManager::AddNewWeaponStats(const WeaponDataSO& data) {
  const WeaponType type = data.WeaponType();
  // Only the address is kept, so the data must outlive this manager.
  _weaponsData[type] = &data;
  // The first state effect stays if the same weapon is registered again.
  if (data.CauseStateEffect() && !_weaponStateEffects.Contains(type)) _weaponStateEffects[type] = data.StateEffect();
  // Builds the record with any sums added before the weapon came, but sends no signal.
  UpdateWeaponData(type);
}

void StatsManager::AddStats(const std::vector<StatData>& stats) {
  // All sums are added before the first signal goes out, so a listener sees the whole batch and
  // not half of it.
  for (const StatData& stat : stats) _weaponUpgrades[stat.Weapon].AddValue(stat.Type, stat.AddedValue);
  RefreshChangedWeapons(stats);
}

float StatsManager::GetStatValue(WeaponType type, Stat stat, float defaultRetval) const {
  const auto* sums = _weaponUpgrades.Find(type);
  return sums ? sums->GetValue(stat, defaultRetval) : defaultRetval;
}

void StatsManager::UpdateAllWeaponsStats() {
  // Walks a copy, because each refresh writes to the map and a listener may register another
  // weapon meanwhile.
  for (const auto snapshot = _weaponProjData; const auto& entry : snapshot) RefreshWeapon(entry.first);
}

float StatsManager::GetFireRate(const WeaponDataSO& data) const { return Scaled(data, Stat::FireRate); }

int StatsManager::GetMagazineSize(const WeaponDataSO& data) const { return Counted(data, Stat::MagazineSize); }

int StatsManager::GetAmountPerShot(const WeaponDataSO& data) const { return Counted(data, Stat::AmountPerShot); }

float StatsManager::CalcReloadDuration(const WeaponDataSO& data) const {
  // Bonuses are negative shares here: a base of 2 with -0.3 from upgrades and -0.1 global gives 2
  // * 0.6 = 1.2. The weapon's own minimum keeps large bonuses from bringing it to zero or below.
  const float factor = 1 + Upgrades(data, Stat::ReloadDuration) + Global(GlobalStatType::Cooldown);
  return std::max(Base(data, Stat::ReloadDuration) * factor, data.ReloadDurationMin());
}

float StatsManager::GetDuration(const WeaponDataSO& data) const { return Scaled(data, Stat::Duration); }

void StatsManager::RefreshChangedWeapons(const std::vector<StatData>& stats) {
  // A weapon named by several stats is rebuilt and announced once, in order of first appearance.
  std::vector<WeaponType> refreshed;
  for (const StatData& stat : stats) {
    if (Contains(refreshed, stat.Weapon)) continue;
    refreshed.push_back(stat.Weapon);
    RefreshWeapon(stat.Weapon);
  }
}

void StatsManager::RefreshWeapon(WeaponType type) {
  // The record must be rebuilt before the signal, or listeners would read the old one.
  UpdateWeaponData(type);
  _weaponStatsChanged(type);
}

void StatsManager::UpdateWeaponData(WeaponType type) {
  // Sums for a weapon not yet registered simply wait; registering it picks them up.
  if (!_weaponsData.Contains(type)) return;
  const WeaponDataSO& data = *_weaponsData.At(type);
  if (data.DamageType() == SkillDamageType::Projectile) _weaponProjData[type] = CreateProjectileData(data);
  if (data.DamageType() == SkillDamageType::Area) _weaponAoeData[type] = CreateAoeData(data);
}

ProjectileDamage StatsManager::CreateProjectileData(const WeaponDataSO& data) const {
  return {.Damage = GetDamage(data),
          .Speed = Scaled(data, Stat::Speed),
          .MaxHealth = Counted(data, Stat::Penetration),
          .ColliderSize = Scaled(data, Stat::Size),
          .Duration = GetDuration(data),
          .AoEAmountToSpawnOnHit = GetAoeAmountToSpawnOnHit(data),
          .ProjectileAmountToSpawnOnHit = GetProjectileAmountToSpawnOnHit(data)};
}

AoeDamage StatsManager::CreateAoeData(const WeaponDataSO& data) const {
  return {.Damage = GetDamage(data),
          .Radius = Scaled(data, Stat::Size),
          .Duration = GetDuration(data),
          .AoEAmountToSpawn = GetAoeAmountToSpawnOnHit(data),
          .ProjectileAmountToSpawn = GetProjectileAmountToSpawnOnHit(data)};
}

Damage StatsManager::GetDamage(const WeaponDataSO& data) const {
  // A weapon without a state effect gets a default one.
  const UnitStateEffectData* effect = _weaponStateEffects.Find(data.WeaponType());
  return {.Value = CalcDamageValue(data),
          .CritChance = CalcCriticalChance(data),
          .CritMultiple = CalcCriticalMultiple(data),
          .StateEffect = effect ? *effect : UnitStateEffectData{}};
}

int StatsManager::CalcDamageValue(const WeaponDataSO& data) const {
  // Global damage joins the base before the share is taken, so upgrades raise it too. A base of
  // 10.7 and a global 3 make 13; a share of 0.25 adds 3.25, rounded to 3, for 16. Sums that would
  // overflow stop at the limit of int.
  const int base =
      SaturatingAdd(TruncateToInt(Base(data, Stat::Damage)), TruncateToInt(Global(GlobalStatType::Damage)));
  return SaturatingAdd(base, RoundToInt(Upgrades(data, Stat::Damage) * static_cast<float>(base)));
}

float StatsManager::CalcCriticalChance(const WeaponDataSO& data) const {
  const float share = Upgrades(data, Stat::CriticalChance) + Global(GlobalStatType::CriticalChance);
  return CalcMultipleBetweenRange(data.CriticalChanceInitial(), data.CriticalChanceMax(), share);
}

float StatsManager::CalcCriticalMultiple(const WeaponDataSO& data) const {
  // Plain addition, with no upper limit, unlike the critical chance.
  return data.CriticalMultipleInitial() + Upgrades(data, Stat::CriticalDamage) +
         Global(GlobalStatType::CriticalMultiple);
}

int StatsManager::GetAoeAmountToSpawnOnHit(const WeaponDataSO& data) const {
  // The weapon must have the ability itself; upgrades to the amount have no effect without it.
  return data.HaveAoeOnHit() ? Counted(data, Stat::SubAoeAmount) : 0;
}

int StatsManager::GetProjectileAmountToSpawnOnHit(const WeaponDataSO& data) const {
  return data.HaveProjectileOnHit() ? Counted(data, Stat::SubProjectileAmount) : 0;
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
  // Each part is cut separately, so 1.9 and 0.9 give 1, not 2. Fractions are still kept in the
  // run's sum: two upgrades of 0.5 add one whole.
  return SaturatingAdd(TruncateToInt(Base(data, stat)), TruncateToInt(Upgrades(data, stat)));
}

}  // namespace run
