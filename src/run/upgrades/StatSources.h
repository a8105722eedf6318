#pragma once

#include "run/core/IStatsManager.h"
#include "run/upgrades/FloatDictionary.h"

namespace run {

using WeaponStatSums = OrderedMap<WeaponType, FloatDictionary<WeaponStatType>>;

/// Reads the weapons and their stored levels once, so base values never change during a run.
class WeaponBaseStatManager final : public Object, public IWeaponBaseStatManager {
 public:
  WeaponBaseStatManager();

  float GetWeaponBaseStat(WeaponType weaponType, WeaponStatType effectType) const override;

 private:
  void AddOwnStats(const WeaponDataSO& data);
  void AddLevelStats(const WeaponDataSO& data);

  WeaponStatSums _weaponBaseStats;
};

/// The only global bonus is the skill tree's flat damage.
class GlobalStatManager final : public Object, public IGlobalStatManager {
 public:
  bool TryGetGlobalStatValue(GlobalStatType effectType, float& value, float defaultVal) const override;
  Signal<GlobalStatType>& GlobalStatChanged() override { return _globalStatChanged; }

 private:
  Signal<GlobalStatType> _globalStatChanged;
};

}  // namespace run
