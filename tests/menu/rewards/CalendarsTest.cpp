/*
 * Checks the countdown texts and the weekly and monthly reward calendars. The calendar tests start
 * from the fixture's noon, claim entries through the popups, and compare stored wealth with the
 * schedule. Stored days and schedule indexes count from 0, while the entries on screen count from
 * 1.
 */
#include "RewardsFixture.h"
#include "menu/core/Countdown.h"
#include "progress/rewards/RewardSchedule.h"

namespace {

using namespace menu;
using namespace support;

TEST(Countdowns, RunToTheNextMidnightMondayOrMonth) {
  const struct {
    DateTime (*end)(DateTime);
    DateTime now;
    const char* text;
  } cases[] = {
      {NextMidnight, {2026, 3, 10, 23, 59, 58}, "00:00:02"}, {NextMonday, {2026, 3, 15, 18}, "06:00:00"},
      {NextMonday, {2026, 3, 16, 18}, "06:06:00:00"},        {NextMonth, {2026, 12, 31, 23}, "01:00:00"},
      {NextMonth, {2026, 3, 1, 0, 0, 0, 10}, "30:23:59:59"},
  };
  // The 15th is a Sunday, six hours from Monday; the 16th is itself a Monday and must run to the
  // next one, six days and six hours away. December crosses into the new year. The last case
  // starts just past midnight, and the part of a second is cut off rather than rounded up to 31
  // days.
  for (const auto& c : cases) EXPECT_EQ(CountdownText(c.end(c.now) - c.now), c.text);
}

/// The mark for tomorrow hangs from the bottom of its entry, and must keep clear of the entries beside it.
void ExpectWithinItsCell(const Game& game, const std::string& entry) {
  const Rect cell = game.Find<RectTransform>(entry).ScreenRect();
  const Rect mark = game.Find<RectTransform>(entry + "/Tomorrow").ScreenRect();
  // Only the sides are compared, since the mark may reach below its entry.
  EXPECT_TRUE(mark.x >= cell.x && mark.x + mark.width <= cell.x + cell.width) << entry;
}

TEST(Calendars, OnlyTheFocusedEntryPaysAndOnlyOnceADay) {
  RewardsGame game;
  const RewardSchedule& schedule = TableOf<RewardSchedule>();
  game.Picture("rewards_hub");
  game.Open("Hub/Daily");
  game.Picture("calendar_week_fresh");
  // Day 2 is tapped both before and after day 1 is claimed, and must pay neither time.
  game.Tap("DailyRewardPopup/Day2");
  EXPECT_EQ(Wealth::Stored(), Wealth());
  game.Tap("DailyRewardPopup/Day1");
  game.Collect();
  game.Tap("DailyRewardPopup/Day2");
  EXPECT_EQ(Wealth::Stored(), Wealth() + schedule.Daily[0]);
  EXPECT_TRUE(game.IsShown("DailyRewardPopup/Day1/Claimed"));
  EXPECT_TRUE(game.IsShown("DailyRewardPopup/Day2/Tomorrow"));
  const std::string tomorrow = game.TextOf("DailyRewardPopup/Day2/Tomorrow");
  ExpectWithinItsCell(game, "DailyRewardPopup/Day2");
  // From noon there are twelve hours to midnight, less the few seconds already played.
  EXPECT_TRUE(game.TextOf("DailyRewardPopup/Waiting/Time").starts_with("11:59:"));
  EXPECT_FALSE(game.IsShown("DailyRewardPopup/Week/Badge"));
  EXPECT_TRUE(game.IsShown("DailyRewardPopup/Month/Badge"));
  game.Picture("calendar_week_claimed");

  game.Open("DailyRewardPopup/Month");
  game.Picture("calendar_month_fresh");
  // With 11 days behind the player, the claim pays index 11, the twelfth entry, and leaves Day13
  // as tomorrow's.
  GameData::SetMonthlyRewards_Day(11);
  game.Tap("MonthlyRewardPopup/Claim");
  game.Collect();
  EXPECT_EQ(Wealth::Stored(), Wealth() + schedule.Daily[0] + schedule.Monthly[11]);
  // The hub's badge goes out once both calendars have been claimed.
  EXPECT_FALSE(game.IsShown("Hub/Daily/Badge"));
  game.Picture("calendar_month_part_way");
  EXPECT_EQ(game.TextOf("MonthlyRewardPopup/Day13/Tomorrow"), tomorrow) << "both calendars name the mark alike";
  ExpectWithinItsCell(game, "MonthlyRewardPopup/Day13");

  // Noon plus 13 hours is past midnight, and the open popup must follow the new day by itself.
  game.Skip(13);
  EXPECT_TRUE(game.IsShown("MonthlyRewardPopup/Claim"));
  EXPECT_FALSE(game.IsShown("MonthlyRewardPopup/Day13/Tomorrow"));
}

TEST(Calendars, AScheduleOfTheWrongLengthKeepsItsCalendarClosed) {
  RewardsGame game(0, {{"data/RewardSchedule", R"("Daily": [{"Type": "Exp", "Amount": 1}])"}});
  game.Open("Hub/Daily");
  EXPECT_FALSE(game.IsShown("DailyRewardPopup"));
}

}  // namespace
