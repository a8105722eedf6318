/*
 * Records each upgrade taken and sets off its effects. Pools and picks are passed on to other
 * services, while AddUpgrade stores, activates, adds a weapon if needed and only then tells
 * listeners.
 */
#include "run/upgrades/UpgradesManager.h"

#include "progress/upgrades/UpgradesSettingsSO.h"
#include "run/core/GameEvents.h"
#include "run/core/Player.h"
#include "run/core/Settings.h"

namespace run {

UpgradesManager::UpgradesManager(IUpgradesSettingsHolder& settingsHolder, Container& container)
    : _settings(&settingsHolder.GetSettings()),
      _poolCreator(container),
      _upgradePicker(container),
      _upgradeActivator(container),
      _playerWeaponsManager(container),
      _eventManager(container) {
  // A negative setting would become a huge size here, hence the floor of 0.
  _activeUpgrades.reserve(std::max(_settings->MaxConcurrentUpgrades(), 0));
}

int UpgradesManager::GetUpgradeAmount(const RandomUpgradeSO* upgrade) const {
  return static_cast<int>(std::count(_activeUpgrades.begin(), _activeUpgrades.end(), upgrade));
}

UpgradeList UpgradesManager::PickRandomUpgrades(int amountToPick, const UpgradeList& pool) {
  return _upgradePicker->PickRandomUpgrades(amountToPick, pool);
}

void UpgradesManager::AddUpgrade(const RandomUpgradeSO* upgrade) {
  if (!upgrade) return;
  _activeUpgrades.push_back(upgrade);
  _upgradeActivator->ActivateUpgrade(*upgrade, true);
  // Must come before the weapon is added, which sets the count back to 0. The next two upgrades
  // then raise it to 2 and end the cooldown.
  ++_upgradesSinceLastWeapon;
  TryAddUpgradeWeapon(*upgrade);
  _upgradeAdded(upgrade);
  _eventManager->RaiseEvent(GameEventType::UpgradeAdded);
}

void UpgradesManager::TryAddUpgradeWeapon(const RandomUpgradeSO& upgrade) {
  // A weapon already held does not restart the cooldown.
  if (!upgrade.IsAddingWeapon() || _playerWeaponsManager->IsWeaponAdded(upgrade.RelatedSkill())) return;
  _playerWeaponsManager->AddWeapon(upgrade.RelatedSkill());
  _upgradesSinceLastWeapon = 0;
}

}  // namespace run
