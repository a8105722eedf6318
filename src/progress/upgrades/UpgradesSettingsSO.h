/*
 * Holds the numbers that tune the drawing of upgrade offers. Each private field has a default, a
 * getter that returns a copy and a place in the reflected list. There are no setters, so code that
 * holds the asset reads the values but does not change them through this interface.
 */
#pragma once

#include "progress/Progress.h"

namespace progress {

/// How offers are drawn. A rarity's weight is the number of copies that each of its upgrades has in the pool.
class UpgradesSettingsSO final : public DataAsset {
 public:
  int MaxConcurrentUpgrades() const { return _maxConcurrentUpgrades; }
  bool UseRarity() const { return _useRarity; }
  int RarityBaseWeightCommon() const { return _rarityBaseWeightCommon; }
  int RarityBaseWeightUncommon() const { return _rarityBaseWeightUncommon; }
  int RarityBaseWeightRare() const { return _rarityBaseWeightRare; }
  int RarityBaseWeightEpic() const { return _rarityBaseWeightEpic; }
  bool UseLuck() const { return _useLuck; }
  float LuckMultiplier() const { return _luckMultiplier; }
  int MaxIterationsTryPickingHighPriorityUpgrade() const { return _maxIterationsTryPickingHighPriorityUpgrade; }
  int MaxIterationsTryPickingLowPriorityUpgrade() const { return _maxIterationsTryPickingLowPriorityUpgrade; }

 private:
  int _maxConcurrentUpgrades = 50;
  bool _useRarity = true;
  // By these base weights alone, a pool with one upgrade of each rarity has 20 + 7 + 2 + 0 = 29
  // entries, and the common one fills 20 of them, about 69%.
  int _rarityBaseWeightCommon = 20;
  int _rarityBaseWeightUncommon = 7;
  int _rarityBaseWeightRare = 2;
  // At 0, the base weight puts no copy of an epic upgrade in the pool.
  int _rarityBaseWeightEpic = 0;
  bool _useLuck = true;
  float _luckMultiplier = 0.05f;
  int _maxIterationsTryPickingHighPriorityUpgrade = 6;
  int _maxIterationsTryPickingLowPriorityUpgrade = 15;

  REFLECT(UpgradesSettingsSO, DataAsset, _maxConcurrentUpgrades, _useRarity, _rarityBaseWeightCommon,
          _rarityBaseWeightUncommon, _rarityBaseWeightRare, _rarityBaseWeightEpic, _useLuck, _luckMultiplier,
          _maxIterationsTryPickingHighPriorityUpgrade, _maxIterationsTryPickingLowPriorityUpgrade)
};

}  // namespace progress
