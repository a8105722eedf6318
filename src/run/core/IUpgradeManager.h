#pragma once

#include "progress/upgrades/RandomUpgradeSO.h"
#include "run/Run.h"

namespace progress {
class UpgradesSettingsSO;
}

namespace run {

/// The upgrades taken in this run, and the source of new offers.
class IUpgradeManager {
 public:
  virtual ~IUpgradeManager() = default;

  virtual const UpgradesSettingsSO& GetSettings() const = 0;
  virtual bool IsUpgradeExists(const RandomUpgradeSO* upgrade) const = 0;
  virtual int GetUpgradeAmount(const RandomUpgradeSO* upgrade) const = 0;

  /// What may be offered now, each upgrade as many times as its rarity weighs.
  virtual UpgradeList CreatePool() = 0;
  virtual UpgradeList CreatePowerfulPool() = 0;
  /// Holds no nulls. An empty pool gives fewer offers than were asked for, or none; a small one may repeat an offer.
  virtual UpgradeList PickRandomUpgrades(int amountToPick, const UpgradeList& pool) = 0;

  /// Ignores null.
  virtual void AddUpgrade(const RandomUpgradeSO* upgrade) = 0;
  /// After the upgrade has taken effect and before the bus hears of it.
  virtual Signal<const RandomUpgradeSO*>& UpgradeAdded() = 0;
};

class ILastUpgradeManager {
 public:
  virtual ~ILastUpgradeManager() = default;

  /// Whether an upgrade brought a weapon too recently for another to be offered.
  virtual bool IsNewWeaponUpgradeCooldown() const = 0;
};

class IUpgradesCounter {
 public:
  virtual ~IUpgradesCounter() = default;

  virtual int GetUpgradesAmount() const = 0;
};

class IRandomUpgradesPoolCreator {
 public:
  virtual ~IRandomUpgradesPoolCreator() = default;

  virtual UpgradeList CreatePool() = 0;
  virtual UpgradeList CreatePowerfulPool() = 0;
};

class IRandomUpgradesPicker {
 public:
  virtual ~IRandomUpgradesPicker() = default;

  virtual UpgradeList PickRandomUpgrades(int amountToPick, const UpgradeList& pool) = 0;
};

class IUpgradeActivator {
 public:
  virtual ~IUpgradeActivator() = default;

  virtual void ActivateUpgrade(const RandomUpgradeSO& upgrade, bool isFirstActivation) = 0;
};

}  // namespace run
