/*
 * Walks one save through a series of launch dates and checks what a new day, week or month clears.
 * Before each visit the test fills the daily, weekly, monthly and lifetime records, moves the
 * device clock, restarts and runs the three refresh calls. The helpers then condense what is left
 * into strings of digits. State carries over from visit to visit, so the order of the table
 * matters and the running totals depend on it.
 */
#include "progress/gamedata/GameData.h"
#include "support/Sandbox.h"

namespace {

using namespace progress;

// The claims use a fixed key and the stars a fixed value, so filling the records again without a
// reset in between still gives ones.
void EarnAndClaimEverything() {
  GameData::AddQuestValue("Battle", 1);
  GameData::SetQuests_Stars_Daily(1);
  GameData::SetQuests_Stars_Weekly(1);
  GameData::SetPass_Counter(1);
  GameData::GetDailyAds().Set("Roulette", 1);
  for (auto* claims : {&GameData::GetDailyQuestDone(), &GameData::GetDailyStarsClaimed(),
                       &GameData::GetWeeklyQuestDone(), &GameData::GetWeeklyStarsClaimed(), &GameData::GetPassRewards(),
                       &GameData::GetPassGoldRewards(), &GameData::GetAchievementsQuestDone()}) {
    claims->Set("0", true);
  }
}

// Each of these gives one digit for each thing that a period holds: 1 if it was kept.
std::string KeptOfTheDay() {
  // Battle is tested for presence, not value, because its count goes past 1 when several visits
  // fall on the same day.
  return fmt::format("{:d}{}{}{}{}", GameData::GetDailyQuestValues().HasKey("Battle"), GameData::Quests_Stars_Daily(),
                     GameData::GetDailyQuestDone().Count(), GameData::GetDailyStarsClaimed().Count(),
                     GameData::GetDailyAds().Count());
}
std::string KeptOfTheWeek() {
  return fmt::format("{:d}{}{}{}", GameData::GetWeeklyQuestValues().HasKey("Battle"), GameData::Quests_Stars_Weekly(),
                     GameData::GetWeeklyQuestDone().Count(), GameData::GetWeeklyStarsClaimed().Count());
}
std::string KeptOfTheMonth() {
  return fmt::format("{}{}{}", GameData::Pass_Counter(), GameData::GetPassRewards().Count(),
                     GameData::GetPassGoldRewards().Count());
}

TEST(RollOvers, FollowTheCalendarAcrossRestarts) {
  // Weeks begin on Monday and also on 1 January, even when that is a Friday as in 2027. An absent
  // last check reads as ten days ago, here 18 November, so the first launch opens a day and a week
  // but no month. Setting the clock back resets nothing, and putting it right on 1 December does
  // not count that day twice.
  const struct {
    const char* what;
    DateTime time;
    bool newDay, newWeek, newMonth;
    int loginsThisWeek;
  } visits[] = {
      {"the first launch, a Saturday", {2026, 11, 28, 9}, true, true, false, 1},
      {"later that day", {2026, 11, 28, 23, 59, 59}, false, false, false, 1},
      {"Sunday at midnight", {2026, 11, 29}, true, false, false, 2},
      {"Monday", {2026, 11, 30, 8}, true, true, false, 1},
      {"a new month in mid-week", {2026, 12, 1, 8}, true, false, true, 2},
      {"the clock set back", {2026, 10, 1}, false, false, false, 2},
      {"the clock put right", {2026, 12, 1, 20}, false, false, false, 2},
      {"the year's last day, a Thursday", {2026, 12, 31, 8}, true, true, false, 1},
      {"a new year starts a new week", {2027, 1, 1, 8}, true, true, true, 1},
      {"the same date a year on", {2028, 1, 1, 8}, true, true, true, 1},
  };
  support::Sandbox sandbox;
  int days = 0;
  int battles = 0;
  for (const auto& visit : visits) {
    SCOPED_TRACE(visit.what);
    // Must run before the restart, so that there is something saved for the refresh calls to keep
    // or clear.
    EarnAndClaimEverything();
    sandbox.device.SetLocalTime(visit.time);
    sandbox.Restart();
    GameData::RefreshQuests();
    GameData::RefreshPass();
    GameData::RefreshAds();

    days += visit.newDay;
    EXPECT_EQ(KeptOfTheDay(), visit.newDay ? "00000" : "11111");
    EXPECT_EQ(KeptOfTheWeek(), visit.newWeek ? "0000" : "1111");
    EXPECT_EQ(KeptOfTheMonth(), visit.newMonth ? "000" : "111");
    // The day counter is -1 when absent, so the first new day makes it 0.
    EXPECT_EQ(GameData::Day(), days - 1);
    EXPECT_EQ(GameData::GetDailyQuestValues()["Login"], 1);
    EXPECT_EQ(GameData::GetWeeklyQuestValues()["Login"], visit.loginsThisWeek);
    EXPECT_EQ(GameData::GetAchievementsQuestValues()["Login"], days);
    // Achievement values outlive each rollover: Battle grows by one on each visit, whatever the
    // date does.
    EXPECT_EQ(GameData::GetAchievementsQuestValues()["Battle"], ++battles);
    EXPECT_EQ(GameData::GetAchievementsQuestDone().Count(), 1);
  }
}

}  // namespace
