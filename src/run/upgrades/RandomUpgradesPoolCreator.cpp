/*
 * Builds weighted pools in which an upgrade appears as many times as its rarity weighs, so that a
 * uniform draw favours the heavier ones. The constructor works out the weights, and both public
 * pools pass their own database list through `CreatePoolFrom`. Its filter reads the current level,
 * weapons and upgrades, so a pool holds good only for the moment at which it was made.
 */
#include "run/upgrades/RandomUpgradesPoolCreator.h"

#include "progress/upgrades/UpgradesSettingsSO.h"
#include "progress/weapons/WeaponDataSO.h"
#include "run/core/IExperienceManager.h"
#include "run/core/Player.h"
#include "run/core/Settings.h"

namespace run {
namespace {

/// Nothing grants luck.
constexpr int kLuck = 0;

}  // namespace

RandomUpgradesPoolCreator::RandomUpgradesPoolCreator(IUpgradeManager& manager, IUpgradeDatabase& database,
                                                     Container& container)
    : _upgradeManager(manager),
      _upgradeDatabase(database),
      _weaponsManager(container),
      _lastUpgradeManager(container),
      _xpManager(container) {
  RecalculateRarityWeights();
}

void RandomUpgradesPoolCreator::RecalculateRarityWeights() {
  const UpgradesSettingsSO& settings = _upgradeManager.GetSettings();
  // With no weights stored, `GetAmountByRarity` falls back to 1 and the upgrades are equally
  // likely.
  if (!settings.UseRarity()) return;
  const auto weigh = [&](RarityType rarity, int base) {
    _rarityUpdatedWeights[rarity] = settings.UseLuck() ? CalculateAdjustedWeight(base, kLuck) : base;
  };
  weigh(RarityType::Common, settings.RarityBaseWeightCommon());
  weigh(RarityType::Uncommon, settings.RarityBaseWeightUncommon());
  weigh(RarityType::Rare, settings.RarityBaseWeightRare());
  weigh(RarityType::Epic, settings.RarityBaseWeightEpic());
}

UpgradeList RandomUpgradesPoolCreator::CreatePool() {
  return CreatePoolFrom(_upgradeDatabase.GetAllExistingUpgrades());
}

UpgradeList RandomUpgradesPoolCreator::CreatePowerfulPool() {
  return CreatePoolFrom(_upgradeDatabase.GetPowerfulUpgrades());
}

int RandomUpgradesPoolCreator::CalculateAdjustedWeight(int baseWeight, int luck) const {
  const float bonus = _upgradeManager.GetSettings().LuckMultiplier() * static_cast<float>(luck);
  // The formula below divides by the base, so a base of 0 or less takes the bonus alone, rounded
  // up: 0.3 gives 1, and 0 gives 0.
  if (baseWeight <= 0) return std::max(CeilToInt(bonus), 0);
  const auto base = static_cast<float>(baseWeight);
  // The division and the multiplication cancel out, so the bonus is a flat addition: base 50 with
  // bonus 2.4 gives 52. A positive base never falls below 1.
  return std::max(RoundToInt(1 / base * bonus * base + base), 1);
}

UpgradeList RandomUpgradesPoolCreator::CreatePoolFrom(const UpgradeList& source) const {
  UpgradeList pool;
  for (const RandomUpgradeSO* upgrade : source) {
    // An upgrade that the source lists twice is entered once, or its weight would double.
    if (Contains(pool, upgrade) || IsUpgradeInvalid(*upgrade)) continue;
    // At weights 60 and 10, an upgrade of the first rarity is six times as likely as one of the
    // second. A weight of 0 inserts nothing, which keeps that rarity out.
    pool.insert(pool.end(), GetAmountByRarity(upgrade->Rarity()), upgrade);
  }
  return pool;
}

int RandomUpgradesPoolCreator::GetAmountByRarity(RarityType rarity) const {
  const int* weight = _rarityUpdatedWeights.Find(rarity);
  return weight ? std::max(*weight, 0) : 1;
}

bool RandomUpgradesPoolCreator::IsUpgradeInvalid(const RandomUpgradeSO& upgrade) const {
  if (IsUpgradeReachedMaxAmount(upgrade) || IsRequiredUpgradesNotExists(upgrade)) return true;
  if (_xpManager->CurrentLevel() < upgrade.MinXpLevel()) return true;
  // An upgrade that brings a weapon needs room for it, and one that improves a weapon needs that
  // weapon owned. Others pass here.
  return upgrade.IsAddingWeapon() ? !CanAddWeapon(upgrade.RelatedSkill()) : IsUpgradedWeaponNotAddedYet(upgrade);
}

bool RandomUpgradesPoolCreator::IsUpgradeReachedMaxAmount(const RandomUpgradeSO& upgrade) const {
  return upgrade.IsAmountLimited() && _upgradeManager.GetUpgradeAmount(&upgrade) >= upgrade.MaxAmount();
}

bool RandomUpgradesPoolCreator::IsUpgradedWeaponNotAddedYet(const RandomUpgradeSO& upgrade) const {
  return upgrade.IsWeaponUpgrade() && !_weaponsManager->IsWeaponAdded(upgrade.RelatedSkill());
}

bool RandomUpgradesPoolCreator::IsRequiredUpgradesNotExists(const RandomUpgradeSO& upgrade) const {
  for (const RandomUpgradeSO* required : upgrade.RequiredUpgrades()) {
    if (!_upgradeManager.IsUpgradeExists(required)) return true;
  }
  return false;
}

bool RandomUpgradesPoolCreator::CanAddWeapon(WeaponType type) const {
  // At the weapon limit, upgrades that add a weapon drop out of the pool, while those for owned
  // weapons stay eligible.
  return !_weaponsManager->IsWeaponAdded(type) && !_weaponsManager->IsReachedMaxWeapons() &&
         WeaponDataSO::IsUnlocked(type) && !_lastUpgradeManager->IsNewWeaponUpgradeCooldown();
}

}  // namespace run
