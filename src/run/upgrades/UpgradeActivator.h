#pragma once

#include "run/core/IUpgradeManager.h"

namespace run {

class IExperienceManager;
class IPlayerHealth;
class IStatsManager;

/// Carries out an upgrade's items. Those that wait for an event are only filed under it.
class UpgradeActivator final : public Object, public IUpgradeActivator {
 public:
  UpgradeActivator(IStatsManager& stats, Container& container);

  void ActivateUpgrade(const RandomUpgradeSO& upgrade, bool isFirstActivation) override;
  const OrderedMap<UpgradeEventType, std::vector<const UpgradeItemData*>>& UpgradesByEvent() const {
    return _upgradesByEvent;
  }

 private:
  void AddUpgradeItemByEvent(const UpgradeItemData& item);
  void ApplyAction(const UpgradeItemData& item);
  void HandleGlobalEffect(const GlobalEffectSettings& effect);

  IStatsManager& _statsManager;
  Lazy<IPlayerHealth> _playerHealth;
  Lazy<IExperienceManager> _experienceManager;
  OrderedMap<UpgradeEventType, std::vector<const UpgradeItemData*>> _upgradesByEvent;
};

}  // namespace run
