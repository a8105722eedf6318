#pragma once

#include "run/upgrades/StatSources.h"

namespace run {

/// Combines base values, global bonuses and the run's sums. Damage records are rebuilt when a weapon's sums change, so
/// launching a projectile costs one lookup.
class StatsManager final : public Object, public IStatsManager {
 public:
  StatsManager(IGlobalStatManager& globalStats, IWeaponBaseStatManager& baseStats)
      : _globalStatsManager(globalStats), _baseStatManager(baseStats) {}

  /// From `minVal` towards `maxVal` and no further. A `multiple` of 1 or more counts from 1.
  static float CalcMultipleBetweenRange(float minVal, float maxVal, float multiple);

  void AddNewWeaponStats(const WeaponDataSO& data) override;
  void AddStats(const std::vector<StatData>& stats) override;
  float GetStatValue(WeaponType type, WeaponStatType stat, float defaultRetval) const override;
  Signal<WeaponType>& WeaponStatsChanged() override { return _weaponStatsChanged; }
  /// Rebuilds and announces every projectile weapon.
  void UpdateAllWeaponsStats();

  ProjectileDamage GetProjectileDamage(WeaponType type) const override { return _weaponProjData.At(type); }
  AoeDamage GetAoeDamage(WeaponType type) const override { return _weaponAoeData.At(type); }

  float GetFireRate(const WeaponDataSO& data) const override;
  int GetMagazineSize(const WeaponDataSO& data) const override;
  int GetAmountPerShot(const WeaponDataSO& data) const override;
  float CalcReloadDuration(const WeaponDataSO& data) const override;
  float GetDuration(const WeaponDataSO& data) const override;

 private:
  void RefreshChangedWeapons(const std::vector<StatData>& stats);
  void RefreshWeapon(WeaponType type);
  void UpdateWeaponData(WeaponType type);
  ProjectileDamage CreateProjectileData(const WeaponDataSO& data) const;
  AoeDamage CreateAoeData(const WeaponDataSO& data) const;

  Damage GetDamage(const WeaponDataSO& data) const;
  int CalcDamageValue(const WeaponDataSO& data) const;
  float CalcCriticalChance(const WeaponDataSO& data) const;
  float CalcCriticalMultiple(const WeaponDataSO& data) const;
  int GetAoeAmountToSpawnOnHit(const WeaponDataSO& data) const;
  int GetProjectileAmountToSpawnOnHit(const WeaponDataSO& data) const;

  float Base(const WeaponDataSO& data, WeaponStatType stat) const;
  float Upgrades(const WeaponDataSO& data, WeaponStatType stat) const;
  float Global(GlobalStatType stat) const;
  /// The base, raised by the run's sum as a share of it.
  float Scaled(const WeaponDataSO& data, WeaponStatType stat) const;
  /// The whole parts of the base and of the run's sum, added.
  int Counted(const WeaponDataSO& data, WeaponStatType stat) const;

  IGlobalStatManager& _globalStatsManager;
  IWeaponBaseStatManager& _baseStatManager;
  Signal<WeaponType> _weaponStatsChanged;
  WeaponStatSums _weaponUpgrades;
  OrderedMap<WeaponType, ProjectileDamage> _weaponProjData;
  OrderedMap<WeaponType, AoeDamage> _weaponAoeData;
  OrderedMap<WeaponType, const WeaponDataSO*> _weaponsData;
  OrderedMap<WeaponType, UnitStateEffectData> _weaponStateEffects;
};

}  // namespace run
