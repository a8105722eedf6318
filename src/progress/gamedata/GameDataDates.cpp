/*
 * Keeps GameData's dates in the store as text, each under a key of its own. The getters share one
 * reader, which parses the text and, if that fails, calls the default function it was given, saves
 * the result and returns it. The setters simply overwrite the text. A getter can therefore write
 * to the store on its first read.
 */
#include "foundation/helpers/DateHelpers.h"
#include "foundation/helpers/TextHelpers.h"
#include "progress/gamedata/GameData.h"

namespace progress {
namespace {

constexpr const char* kFirstLogin = "Game::FirstLogin";
constexpr const char* kAdsLastCheck = "Game::Ads::LastCheck";
constexpr const char* kPassLastCheck = "Game::Pass::LastCheck";
constexpr const char* kQuestsLastCheck = "Game::Quests::LastCheck";
constexpr const char* kDailyRewardsLastClaim = "Game::DailyRewards::LastClaim";
constexpr const char* kMonthlyRewardsLastClaim = "Game::MonthlyRewards::LastClaim";
constexpr const char* kTimeVaultLastClaim = "Game::TimeVault::LastClaim";
constexpr const char* kTimeVaultLastCheck = "Game::TimeVault::LastCheck";

void SetDate(const char* key, DateTime date) { BetterPrefs::SetString(key, TextHelpers::DateToString(date)); }

// The default comes as a function, not as a value, so that the clock is read, and another stored
// date consulted, only when the text can't be parsed.
DateTime GetDate(const char* key, DateTime (*makeDefault)()) {
  DateTime date;
  if (!TextHelpers::StringToDate(BetterPrefs::GetString(key), date)) {
    date = makeDefault();
    // Without this, the default would be worked out anew at each read and slide along with the
    // clock, so a last check would stay ten days old.
    SetDate(key, date);
  }
  return date;
}

DateTime AWeekAgo() { return DateHelpers::Now() - TimeSpan::FromDays(7); }
// Ten days back is an earlier day and another week, so the first quest roll-over clears the weekly
// data too. It may be the same month: on the 20th it gives the 10th, and the pass is then not
// reset.
DateTime TenDaysAgo() { return DateHelpers::Now() - TimeSpan::FromDays(10); }

/// So long ago that the menu takes it for "never".
DateTime OverACenturyAgo() {
  const DateTime now = DateHelpers::Now();
  const int year = now.Year() - 101;
  // The day is capped because the earlier year may lack it: 29 February 2024 becomes 28 February
  // 1923. The time of day is added back, since the constructor gets only a date.
  return DateTime(year, now.Month(), std::min(now.Day(), DateTime::DaysInMonth(year, now.Month()))) + now.TimeOfDay();
}

}  // namespace

DateTime GameData::FirstLogin() { return GetDate(kFirstLogin, OverACenturyAgo); }
void GameData::SetFirstLogin(DateTime value) { SetDate(kFirstLogin, value); }
DateTime GameData::Ads_LastCheck() { return GetDate(kAdsLastCheck, TenDaysAgo); }
void GameData::SetAds_LastCheck(DateTime value) { SetDate(kAdsLastCheck, value); }
DateTime GameData::Pass_LastCheck() { return GetDate(kPassLastCheck, TenDaysAgo); }
void GameData::SetPass_LastCheck(DateTime value) { SetDate(kPassLastCheck, value); }
DateTime GameData::Quests_LastCheck() { return GetDate(kQuestsLastCheck, TenDaysAgo); }
void GameData::SetQuests_LastCheck(DateTime value) { SetDate(kQuestsLastCheck, value); }
DateTime GameData::DailyRewards_LastClaim() { return GetDate(kDailyRewardsLastClaim, AWeekAgo); }
void GameData::SetDailyRewards_LastClaim(DateTime value) { SetDate(kDailyRewardsLastClaim, value); }
DateTime GameData::MonthlyRewards_LastClaim() { return GetDate(kMonthlyRewardsLastClaim, AWeekAgo); }
void GameData::SetMonthlyRewards_LastClaim(DateTime value) { SetDate(kMonthlyRewardsLastClaim, value); }
DateTime GameData::TimeVault_LastClaim() { return GetDate(kTimeVaultLastClaim, DateHelpers::Now); }
void GameData::SetTimeVault_LastClaim(DateTime value) { SetDate(kTimeVaultLastClaim, value); }
// The default is the getter of the last claim, so with neither date stored, one read saves both:
// first the claim as now, then the check as equal to it.
DateTime GameData::TimeVault_LastCheck() { return GetDate(kTimeVaultLastCheck, TimeVault_LastClaim); }
void GameData::SetTimeVault_LastCheck(DateTime value) { SetDate(kTimeVaultLastCheck, value); }

}  // namespace progress
