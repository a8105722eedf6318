/*
 * Fills an offer by drawing from the pool with replacement, checking each draw against what the
 * offer already holds. A pending weapon unlock takes the first place and counts towards the
 * amount. An empty pool ends the filling early, so the result can be shorter than asked.
 */
#include "run/upgrades/RandomUpgradesPicker.h"

#include "foundation/helpers/BetterRandom.h"
#include "progress/gamedata/GameData.h"
#include "progress/upgrades/UpgradesSettingsSO.h"
#include "progress/weapons/WeaponDataSO.h"

namespace run {
namespace {

void PickNewWeaponUnlockIfExists(UpgradeList& offers) {
  const WeaponDataSO* weapon = WeaponDataSO::GetWeaponDataByFeatureId(GameData::New_UnlockedWeaponToPick());
  if (!weapon || !weapon->UnlockUpgrade()) return;
  offers.push_back(weapon->UnlockUpgrade());
  GameData::SetNew_UnlockedWeaponToPick("");
}

bool IsForbiddenUpgradePicked(const RandomUpgradeSO& upgrade, const UpgradeList& offers) {
  // Only the candidate's own list is consulted, so order matters unless both upgrades name each
  // other.
  return std::any_of(offers.begin(), offers.end(),
                     [&](const RandomUpgradeSO* offer) { return Contains(upgrade.ForbiddenUpgrades(), offer); });
}

bool IsInvalidUpgrade(const RandomUpgradeSO* upgrade, const UpgradeList& offers) {
  return Contains(offers, upgrade) || IsForbiddenUpgradePicked(*upgrade, offers);
}

/// Leaves its last draw in `upgrade`. Needing every attempt counts as failure.
bool TryGetUpgrade(const UpgradeList& pool, const UpgradeList& offers, int maxAttempts,
                   const RandomUpgradeSO*& upgrade) {
  for (int attempt = 1;; ++attempt) {
    upgrade = BetterRandom::RandomElement(pool);
    // Tested before validity: with a limit of 3 only the first two draws can succeed, and a limit
    // of 0 still draws once.
    if (attempt >= maxAttempts) return false;
    if (!IsInvalidUpgrade(upgrade, offers)) return true;
  }
}

}  // namespace

UpgradeList RandomUpgradesPicker::PickRandomUpgrades(int amountToPick, const UpgradeList& pool) {
  const UpgradesSettingsSO& settings = _manager.GetSettings();
  UpgradeList offers;
  PickNewWeaponUnlockIfExists(offers);
  while (Count(offers) < amountToPick && !pool.empty()) {
    const RandomUpgradeSO* upgrade = nullptr;
    if (!TryGetUpgrade(pool, offers, settings.MaxIterationsTryPickingHighPriorityUpgrade(), upgrade)) {
      // The result is ignored on purpose, since the last draw is taken even if it repeats an
      // offer. This lets a small pool still fill the amount.
      TryGetUpgrade(pool, offers, settings.MaxIterationsTryPickingLowPriorityUpgrade(), upgrade);
    }
    offers.push_back(upgrade);
  }
  return offers;
}

}  // namespace run
