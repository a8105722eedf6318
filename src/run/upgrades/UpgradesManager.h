#pragma once

#include "run/core/IUpgradeManager.h"

namespace run {

class IGameEventManager;
class IPlayerWeaponsManager;
class IUpgradesSettingsHolder;

/// Keeps the upgrades taken in this run, in order and once for each time. The pool creator and the picker ask it about
/// them in turn, so it finds those two only when it needs them.
class UpgradesManager final : public Object,
                              public IUpgradeManager,
                              public ILastUpgradeManager,
                              public IUpgradesCounter {
 public:
  /// How many upgrades must follow one that brought a weapon before another weapon is offered.
  static constexpr int NEW_WEAPON_UPGRADE_COOLDOWN = 2;

  UpgradesManager(IUpgradesSettingsHolder& settingsHolder, Container& container);

  const UpgradesSettingsSO& GetSettings() const override { return *_settings; }
  void SetSettings(const UpgradesSettingsSO& settings) { _settings = &settings; }

  bool IsUpgradeExists(const RandomUpgradeSO* upgrade) const override { return Contains(_activeUpgrades, upgrade); }
  int GetUpgradeAmount(const RandomUpgradeSO* upgrade) const override;
  int GetUpgradesAmount() const override { return Count(_activeUpgrades); }
  bool IsNewWeaponUpgradeCooldown() const override { return _upgradesSinceLastWeapon < NEW_WEAPON_UPGRADE_COOLDOWN; }

  UpgradeList CreatePool() override { return _poolCreator->CreatePool(); }
  UpgradeList CreatePowerfulPool() override { return _poolCreator->CreatePowerfulPool(); }
  UpgradeList PickRandomUpgrades(int amountToPick, const UpgradeList& pool) override;

  void AddUpgrade(const RandomUpgradeSO* upgrade) override;
  Signal<const RandomUpgradeSO*>& UpgradeAdded() override { return _upgradeAdded; }

 private:
  void TryAddUpgradeWeapon(const RandomUpgradeSO& upgrade);

  const UpgradesSettingsSO* _settings;
  Lazy<IRandomUpgradesPoolCreator> _poolCreator;
  Lazy<IRandomUpgradesPicker> _upgradePicker;
  Lazy<IUpgradeActivator> _upgradeActivator;
  Lazy<IPlayerWeaponsManager> _playerWeaponsManager;
  Lazy<IGameEventManager> _eventManager;
  UpgradeList _activeUpgrades;
  int _upgradesSinceLastWeapon = NEW_WEAPON_UPGRADE_COOLDOWN;
  Signal<const RandomUpgradeSO*> _upgradeAdded;
};

}  // namespace run
