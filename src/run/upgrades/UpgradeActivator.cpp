#include "run/upgrades/UpgradeActivator.h"

#include "run/core/IExperienceManager.h"
#include "run/core/IStatsManager.h"
#include "run/core/Player.h"

namespace run {

UpgradeActivator::UpgradeActivator(IStatsManager& stats, Container& container)
    : _statsManager(stats), _playerHealth(container), _experienceManager(container) {}

void UpgradeActivator::ActivateUpgrade(const RandomUpgradeSO& upgrade, bool isFirstActivation) {
  for (const UpgradeItemData& item : upgrade.Items()) {
    if (item.IsEventBased) {
      AddUpgradeItemByEvent(item);
    } else if (isFirstActivation) {
      ApplyAction(item);
    }
  }
}

void UpgradeActivator::AddUpgradeItemByEvent(const UpgradeItemData& item) {
  if (item.EventType == UpgradeEventType::None) return Log::Error("An event-based upgrade item names no event");
  _upgradesByEvent[item.EventType].push_back(&item);
}

void UpgradeActivator::ApplyAction(const UpgradeItemData& item) {
  if (item.ActionType != UpgradeActionType::ChangeStatPermanent) return;
  _statsManager.AddStats(item.WeaponEffects);
  for (const GlobalEffectSettings& effect : item.GlobalEffects) HandleGlobalEffect(effect);
}

void UpgradeActivator::HandleGlobalEffect(const GlobalEffectSettings& effect) {
  if (effect.Type == GlobalStatType::Hp) _playerHealth->IncreaseMaxHealth(TruncateToInt(effect.AddedValue));
  if (effect.Type == GlobalStatType::XpGain) _experienceManager->IncreaseGainMultiplier(effect.AddedValue);
}

}  // namespace run
