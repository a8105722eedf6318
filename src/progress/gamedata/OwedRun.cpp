/*
 * Pays out a finished run from a record in the store. One weapon's cards can be credited early;
 * the rest follows with the currencies, and the run is then reported to GameData. Both ways read
 * the record anew and save it reduced, so that what one has paid the other doesn't pay again.
 */
#include "progress/gamedata/OwedRun.h"

#include "engine/store/Preferences.h"
#include "progress/gamedata/GameData.h"
#include "progress/weapons/WeaponDataSO.h"

namespace progress {
namespace {

constexpr const char* kOwedRun = "Game::Run::Owed";

void CreditCurrency(Currency* currency, const char* questValue, int gained, float multiplier) {
  // Rounded once, so that the currency and the quest counter get the same amount: 30 gained at 1.5
  // adds 45 to each.
  const int amount = RoundToInt(static_cast<float>(gained) * multiplier);
  if (currency) currency->ChangeValue(amount);
  GameData::AddQuestValue(questValue, amount);
}

}  // namespace

void OwedRun::Owe(const OwedRun& run) {
  BetterPrefs::SetStruct(kOwedRun, run);
  // At the end of this frame rather than within the second, since so much hangs on it.
  Preferences::Save();
}

OwedRun OwedRun::Owed() {
  OwedRun owed;
  BetterPrefs::ReadRescued<OwedRun>(kOwedRun, [&] { owed = BetterPrefs::GetStruct<OwedRun>(kOwedRun); });
  return owed;
}

void OwedRun::CreditCards(WeaponType type) {
  OwedRun run = Owed();
  if (!run.IsOwed) return;
  for (Cards& cards : run.WeaponCards) {
    if (cards.Weapon != EnumName(type) || cards.Amount == 0) continue;
    // The exchange sets the amount to 0 before the cards are added, so the record saved next no
    // longer owes them.
    WeaponDataSO::AddWeaponCards(type, std::exchange(cards.Amount, 0));
    Owe(run);
  }
}

bool OwedRun::CreditRest(float multiplier) {
  const OwedRun run = Owed();
  if (!run.IsOwed) return false;
  // Struck off first: a fault halfway would otherwise pay again at every start.
  Owe({});
  for (const Cards& cards : run.WeaponCards) {
    const auto type = ParseEnum<WeaponType>(cards.Weapon);
    // A name that matches no weapon is passed over, and its cards are lost, as the record is
    // already struck off.
    if (type && cards.Amount != 0) WeaponDataSO::AddWeaponCards(*type, cards.Amount);
  }
  CreditCurrency(GameData::Currency_Coins(), "CoinsEarned", run.Coins, multiplier);
  CreditCurrency(GameData::Currency_Gems(), "GemsEarned", run.Gems, multiplier);
  CreditCurrency(GameData::Currency_Hero(), "HeroShardsEarned", run.HeroShards, multiplier);
  // ReportSessionEnd works on the selected stage, which may no longer be the one this run was
  // played on.
  GameData::SetStage_Selected(run.Stage);
  GameData::ReportSessionEnd(run.IsWin, false, run.CompletionRate, run.ReachedMilestones);
  return true;
}

}  // namespace progress
