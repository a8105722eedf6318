#pragma once

#include "progress/weapons/WeaponType.h"
#include "run/core/Damage.h"

namespace progress {
class RandomUpgradeSO;
}

namespace run {

class IGameEventManager;
class IPlayerWeaponsManager;
class ISettingsManager;
class IUpgradeManager;
class IWeaponDatabase;

/// Estimates the hero's damage per second from its weapons and upgrades. The first estimate is moved into the stage's
/// window, and all later ones by that same offset: a strong hero finds old stages easy, and a weak one new stages hard.
class PlayerDpsManager final : public Component, public IDpsManager {
 public:
  float GetDps() const override { return _totalDps; }

 private:
  void OnStart() override;
  void OnPlayerSpawned();
  void OnUpgradeAdded(const RandomUpgradeSO* upgrade);
  void CountWeapon(WeaponType type);
  void UpdateTotal();
  /// Fixes the offset that takes the present total into the window.
  void UpdateInitialDps();
  void AddInitialDelta() { _totalDps += *_initialDpsMaxDelta; }

  /// Past the authored stages, the window is the stage's index plus these.
  float _additionDpsMin = 10;
  float _additionDpsMax = 15;
  Injected<ISettingsManager> _settingsManager;
  Injected<IWeaponDatabase> _weaponDatabase;
  Lazy<IPlayerWeaponsManager> _playerWeapons;
  Injected<IUpgradeManager> _upgradeManager;
  Injected<IGameEventManager> _eventManager;

  OrderedMap<WeaponType, float> _weaponsDps;
  float _totalDps = 0;
  std::optional<float> _initialDpsMaxDelta;

  REFLECT(PlayerDpsManager, Component, _additionDpsMin, _additionDpsMax, _settingsManager, _weaponDatabase,
          _playerWeapons, _upgradeManager, _eventManager)
};

}  // namespace run
