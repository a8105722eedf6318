#pragma once

#include "run/core/IUpgradeManager.h"

namespace run {

class IExperienceManager;
class IPlayerWeaponsManager;
class IUpgradeDatabase;

/// Lists the upgrades that may be offered now. Each is entered as often as its rarity weighs, so that an even draw
/// favours common ones; a weight of 0 keeps a rarity out.
class RandomUpgradesPoolCreator final : public Object, public IRandomUpgradesPoolCreator {
 public:
  RandomUpgradesPoolCreator(IUpgradeManager& manager, IUpgradeDatabase& database, Container& container);

  UpgradeList CreatePool() override;
  UpgradeList CreatePowerfulPool() override;

  /// Luck adds about as many copies to every rarity, which helps the rare ones most.
  int CalculateAdjustedWeight(int baseWeight, int luck) const;

 private:
  void RecalculateRarityWeights();
  UpgradeList CreatePoolFrom(const UpgradeList& source) const;
  int GetAmountByRarity(RarityType rarity) const;
  bool IsUpgradeInvalid(const RandomUpgradeSO& upgrade) const;
  bool IsUpgradeReachedMaxAmount(const RandomUpgradeSO& upgrade) const;
  bool IsRequiredUpgradesNotExists(const RandomUpgradeSO& upgrade) const;
  bool IsUpgradedWeaponNotAddedYet(const RandomUpgradeSO& upgrade) const;
  bool CanAddWeapon(WeaponType type) const;

  IUpgradeManager& _upgradeManager;
  IUpgradeDatabase& _upgradeDatabase;
  Lazy<IPlayerWeaponsManager> _weaponsManager;
  Lazy<ILastUpgradeManager> _lastUpgradeManager;
  Lazy<IExperienceManager> _xpManager;
  OrderedMap<RarityType, int> _rarityUpdatedWeights;
};

}  // namespace run
