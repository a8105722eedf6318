/*
 * Rolls the daily, weekly and monthly data over once the calendar day has moved on, and keeps the
 * quest counters in step. Each refresh compares its own last check with the clock, stores the new
 * check and then clears what has run out. A quest refresh has to come before the new day's
 * progress is counted, or it would clear that progress as well.
 */
#include "foundation/helpers/DateHelpers.h"
#include "progress/gamedata/GameData.h"

namespace progress {
namespace {

constexpr const char* kLogin = "Login";

// Compares calendar dates, not hours passed: 23:59 to 00:01 is a new day, while 00:01 to 23:59 is
// not.
bool IsNewDay(DateTime check, DateTime now) { return now.Date() > check.Date(); }
bool IsSameMonth(DateTime a, DateTime b) { return a.Year() == b.Year() && a.Month() == b.Month(); }

/// Weeks begin on Mondays, and on the first of January.
bool IsSameWeek(DateTime a, DateTime b) {
  // Steps back to the Monday of the week: with Sunday as 0, Monday gives (1 + 6) % 7 = 0 days and
  // Sunday gives 6.
  const auto monday = [](DateTime date) { return date.Date() - TimeSpan::FromDays((date.DayOfWeek() + 6) % 7); };
  return a.Year() == b.Year() && monday(a) == monday(b);
}

std::array<BetterPrefsDictionary_Int*, 3> QuestValues() {
  return {&GameData::GetDailyQuestValues(), &GameData::GetWeeklyQuestValues(), &GameData::GetAchievementsQuestValues()};
}

}  // namespace

void GameData::RefreshQuests() {
  const DateTime check = Quests_LastCheck();
  const DateTime now = DateHelpers::Now();
  if (!IsNewDay(check, now)) return;
  // The old date lives on in `check`, which the week test below still needs.
  SetQuests_LastCheck(now);
  SetDay(SaturatingAdd(Day(), 1));

  GetDailyQuestValues().Clear();
  GetDailyQuestDone().Clear();
  SetQuests_Stars_Daily(0);
  GetDailyStarsClaimed().Clear();
  if (!IsSameWeek(check, now)) {
    GetWeeklyQuestValues().Clear();
    GetWeeklyQuestDone().Clear();
    SetQuests_Stars_Weekly(0);
    GetWeeklyStarsClaimed().Clear();
  }
  // Has to follow the clearing, which would otherwise wipe the new day's login from the daily and
  // weekly counters.
  AddQuestValue(kLogin, 1);
}

void GameData::RefreshPass() {
  const DateTime check = Pass_LastCheck();
  const DateTime now = DateHelpers::Now();
  if (!IsNewDay(check, now)) return;
  SetPass_LastCheck(now);
  // Within a month only the check moves on; from 31 January to 1 February the counter and both
  // reward tracks start afresh.
  if (IsSameMonth(check, now)) return;
  SetPass_Counter(0);
  GetPassRewards().Clear();
  GetPassGoldRewards().Clear();
}

void GameData::RefreshAds() {
  const DateTime now = DateHelpers::Now();
  if (!IsNewDay(Ads_LastCheck(), now)) return;
  SetAds_LastCheck(now);
  GetDailyAds().Clear();
}

void GameData::AddQuestValue(const std::string& key, int amount) {
  for (auto* values : QuestValues()) values->Set(key, SaturatingAdd(values->GetOr(key), amount));
}

void GameData::SetQuestValue(const std::string& key, int value) {
  for (auto* values : QuestValues()) values->Set(key, value);
}

}  // namespace progress
