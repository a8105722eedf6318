#pragma once

#include "run/core/IUpgradeManager.h"

namespace run {

class IExperienceManager;
class IPlayerHealth;
class IStatsManager;

/// Carries out an upgrade's items. One that waits for an event is filed under it, and applies whenever the event's
/// count is a whole multiple of its period. An event is counted from the first item that waits for it.
class UpgradeActivator final : public Object, public IUpgradeActivator {
 public:
  UpgradeActivator(IStatsManager& stats, Container& container);

  void ActivateUpgrade(const RandomUpgradeSO& upgrade, bool isFirstActivation) override;
  /// Also forgets the items that wait.
  void ResetCounters() { _upgradesByEvent.Clear(); }

  /// For a source of events to call. A run has none, so its filed items never take effect.
  void OnReloadStarted() { ApplyEventActions(UpgradeEventType::ReloadStarted); }
  void OnReloadEnded() { ApplyEventActions(UpgradeEventType::ReloadEnded); }
  void OnAmmoAdded() { ApplyEventActions(UpgradeEventType::AmmoAdded); }
  void OnEverySec() { ApplyEventActions(UpgradeEventType::EverySecs); }
  void OnEveryShoot(WeaponType weapon);
  void OnEnemyKill() { ApplyEventActions(UpgradeEventType::EveryKills); }
  void OnWeaponKilledEnemy(WeaponType weapon) { ApplyEventActions(UpgradeEventType::EveryWeaponKills, weapon); }
  void OnBossEliteSpawn() { ApplyEventActions(UpgradeEventType::EveryEliteBossSpawn); }
  void OnBossEliteKill() { ApplyEventActions(UpgradeEventType::EveryEliteBossKills); }
  void OnXpCollected() { ApplyEventActions(UpgradeEventType::EveryXpPickup); }
  void OnTakenDamage() { ApplyEventActions(UpgradeEventType::EveryHit); }

 private:
  /// The weapon is `None` unless the event is counted for each weapon.
  using EventKey = std::pair<UpgradeEventType, WeaponType>;

  struct EventUpgrades {
    int count = 0;
    std::vector<const UpgradeItemData*> items;
  };

  void AddUpgradeItemByEvent(const UpgradeItemData& item);
  void ApplyEventActions(UpgradeEventType event, WeaponType weapon = WeaponType::None);
  void ApplyAction(const UpgradeItemData& item);
  void HandleGlobalEffect(const GlobalEffectSettings& effect);

  IStatsManager& _statsManager;
  Lazy<IPlayerHealth> _playerHealth;
  Lazy<IExperienceManager> _experienceManager;
  OrderedMap<EventKey, EventUpgrades> _upgradesByEvent;
};

}  // namespace run
