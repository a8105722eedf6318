/*
 * Applies the effects of upgrades, at once or when an event comes round. Items that wait are filed
 * by event, and by weapon where that matters; each event call raises the count of its entry and
 * applies the items that are due. Both paths end in ApplyAction, which passes weapon stats to the
 * stats manager and health or experience gains to their owners.
 */
#include "run/upgrades/UpgradeActivator.h"

#include "foundation/helpers/BetterRandom.h"
#include "run/core/IExperienceManager.h"
#include "run/core/IStatsManager.h"
#include "run/core/Player.h"

namespace run {
namespace {

/// An item without a period applies every time.
bool IsEventValueMatch(const UpgradeItemData& item, int count) {
  // A period of 3 matches counts 3, 6 and 9; one of 2.5 matches 5 and 10.
  return item.EventValue <= 0 || std::fmod(static_cast<float>(count), item.EventValue) == 0;
}

bool AreConditionsMet(const UpgradeItemData& item, int count) {
  // The chance is rolled only once the period matches.
  return IsEventValueMatch(item, count) && (!item.IsChanceBased || BetterRandom::Chance(item.Chance));
}

}  // namespace

UpgradeActivator::UpgradeActivator(IStatsManager& stats, Container& container)
    : _statsManager(stats), _playerHealth(container), _experienceManager(container) {}

void UpgradeActivator::ActivateUpgrade(const RandomUpgradeSO& upgrade, bool isFirstActivation) {
  for (const UpgradeItemData& item : upgrade.Items()) {
    if (item.IsEventBased) {
      // Filed on every call, so activating twice without a reset makes the item apply twice per
      // event.
      AddUpgradeItemByEvent(item);
    } else if (isFirstActivation) {
      ApplyAction(item);
    }
  }
}

void UpgradeActivator::AddUpgradeItemByEvent(const UpgradeItemData& item) {
  if (item.EventType == UpgradeEventType::None) return Log::Error("An event-based upgrade item names no event");
  const bool isPerWeapon =
      item.EventType == UpgradeEventType::EveryWeaponKills || item.EventType == UpgradeEventType::EveryWeaponShoots;
  // Keeps a pointer into the upgrade's own list, which must stay alive and in place while the item
  // is filed.
  _upgradesByEvent[{item.EventType, isPerWeapon ? item.WeaponKillType : WeaponType::None}].items.push_back(&item);
}

void UpgradeActivator::OnEveryShoot(WeaponType weapon) {
  // One shot advances two separate counts, that of all weapons and that of this weapon.
  ApplyEventActions(UpgradeEventType::EveryShoots);
  ApplyEventActions(UpgradeEventType::EveryWeaponShoots, weapon);
}

void UpgradeActivator::ApplyEventActions(UpgradeEventType event, WeaponType weapon) {
  EventUpgrades* filed = _upgradesByEvent.Find(EventKey(event, weapon));
  if (!filed) return;
  // Raised before the copy is taken, so the first event is judged as count 1.
  ++filed->count;
  // A copy, since whoever hears of a change may take another upgrade.
  for (const EventUpgrades due = *filed; const UpgradeItemData* item : due.items) {
    if (AreConditionsMet(*item, due.count)) ApplyAction(*item);
  }
}

void UpgradeActivator::ApplyAction(const UpgradeItemData& item) {
  // Items with another kind of action are passed over silently.
  if (item.ActionType != UpgradeActionType::ChangeStatPermanent) return;
  _statsManager.AddStats(item.WeaponEffects);
  for (const GlobalEffectSettings& effect : item.GlobalEffects) HandleGlobalEffect(effect);
}

void UpgradeActivator::HandleGlobalEffect(const GlobalEffectSettings& effect) {
  // The fraction is dropped, so 0.9 adds no health. Types other than these two are ignored.
  if (effect.Type == GlobalStatType::Hp) _playerHealth->IncreaseMaxHealth(TruncateToInt(effect.AddedValue));
  if (effect.Type == GlobalStatType::XpGain) _experienceManager->IncreaseGainMultiplier(effect.AddedValue);
}

}  // namespace run
