#pragma once

#include <vector>

#include "progress/weapons/Damage.h"
#include "run/Run.h"

namespace progress {
class WeaponDataSO;
}

namespace run {

/// Every number that a weapon fights with: its base values and levels, the skill tree, and the changes of this run.
class IStatsManager {
 public:
  virtual ~IStatsManager() = default;

  /// A weapon registers its own asset, and that of everything it spawns, before it asks for damage records.
  virtual void AddNewWeaponStats(const WeaponDataSO& data) = 0;
  /// Adds to the run's sums, then announces each weapon concerned once.
  virtual void AddStats(const std::vector<StatData>& stats) = 0;
  /// The bare sum of this run's changes.
  virtual float GetStatValue(WeaponType type, WeaponStatType stat, float defaultRetval) const = 0;
  virtual Signal<WeaponType>& WeaponStatsChanged() = 0;

  /// These two throw unless an asset of that damage kind is registered for the type.
  virtual ProjectileDamage GetProjectileDamage(WeaponType type) const = 0;
  virtual AoeDamage GetAoeDamage(WeaponType type) const = 0;

  virtual float GetFireRate(const WeaponDataSO& data) const = 0;
  virtual int GetMagazineSize(const WeaponDataSO& data) const = 0;
  virtual int GetAmountPerShot(const WeaponDataSO& data) const = 0;
  virtual float CalcReloadDuration(const WeaponDataSO& data) const = 0;
  virtual float GetDuration(const WeaponDataSO& data) const = 0;
};

/// Bonuses from outside the run that apply to every weapon.
class IGlobalStatManager {
 public:
  virtual ~IGlobalStatManager() = default;

  /// Without such a bonus, gives `defaultVal` and false.
  virtual bool TryGetGlobalStatValue(GlobalStatType effectType, float& value, float defaultVal) const = 0;
  virtual Signal<GlobalStatType>& GlobalStatChanged() = 0;
};

/// A weapon's own numbers plus those of the levels that the player has reached.
class IWeaponBaseStatManager {
 public:
  virtual ~IWeaponBaseStatManager() = default;

  /// 1 for a stat without a value.
  virtual float GetWeaponBaseStat(WeaponType weaponType, WeaponStatType effectType) const = 0;
};

}  // namespace run
