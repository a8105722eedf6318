/*
 * Checks the quest board from counters to claims, stars and chests, and the tables that feed it.
 * Tests raise counters with AddQuestValue or set stars directly, then claim through the screen and
 * compare stored wealth, stars and claim records. Some lay small tables over the shipped ones to
 * reach ties and zero targets. The last test reads the shipped tables themselves, so a change of
 * content can fail it without any change of code.
 */
#include <set>

#include "../rewards/RewardsFixture.h"
#include "menu/hub/Model_StageProgression.h"
#include "menu/quests/Screen_Quests.h"

namespace {

using namespace menu;
using namespace support;
using Focus = Screen_Quests::FocusTarget;

TEST(QuestBoard, AClaimPaysItsRewardAndItsStarsOpenChestsInAnyOrder) {
  RewardsGame game;
  const Quests_Daily& today = *Quests_Daily::Get(0);
  EXPECT_TRUE(game.IsShown("Hub/Quests/Badge"));
  game.Open("Hub/Quests");
  game.Picture("quests_fresh");
  // Neither the chest without its stars nor the battle quest without its battles may pay, whether
  // tapped or called directly.
  game.Tap("QuestsScreen/Chest1");
  game.Find<Screen_Quests>().ClaimCheck(today.Quests[1]);
  EXPECT_EQ(Wealth::Stored(), Wealth());

  GameData::AddQuestValue("Battle", 2);
  GameData::AddQuestValue("EnemyKilled", 96);
  GameData::AddQuestValue("BossKilled", 1);
  for (const char* claim : {"QuestsScreen/Login/Claim", "QuestsScreen/Battle/Claim"}) {
    game.Tap(claim);
    game.Collect();
  }
  // A second claim of the login quest, made past the button. It must add no reward, no stars and
  // no analytics event, which is why two events are expected below.
  game.Find<Screen_Quests>().Claim(today.Quests[0]);
  // The second chest is opened while the first is still closed, and the repeated tap must not pay
  // it again.
  game.Tap("QuestsScreen/Chest2");
  game.Collect();
  game.Tap("QuestsScreen/Chest2");
  EXPECT_EQ(Wealth::Stored(), Wealth() + today.Quests[0].Reward + today.Quests[1].Reward + today.Stars[1].Rewards[0]);
  EXPECT_TRUE(GameData::GetDailyQuestDone().GetOr("quests.Daily.Battle.2"));
  EXPECT_EQ(GameData::Quests_Stars_Daily(), 40);
  // Stars from daily quests count as pass points too, so both totals read 40.
  EXPECT_EQ(GameData::Pass_Counter(), 40);
  EXPECT_EQ(game.TextOf("QuestsScreen/EnemyKilled/Progress"), "96/150");
  EXPECT_EQ(game.Analytics("quest_claimed").size(), 2u);
  game.Picture("quests_part_way");
  game.Open("QuestsScreen/Weekly");
  game.Picture("quests_weekly");
}

TEST(QuestBoard, ACounterShowsItsLowestTargetAndZeroesDivideNothing) {
  RewardsGame game(0, {{"data/Quests", R"("WeeklyStars": [{}], "Weekly": [
      {"Title": "five", "QuestKey": "Battle", "TargetAmount": 5},
      {"Title": "nothing", "QuestKey": "Idle", "StarAmount": 4},
      {"Title": "early", "QuestKey": "Battle", "TargetAmount": 3},
      {"Title": "late", "QuestKey": "Battle", "TargetAmount": 3}])"}});
  // Held from before the screen opens, so that the list of quests can be asked for after each
  // claim.
  Screen_Quests& screen = game.Find<Screen_Quests>();
  const auto titles = [&] {
    std::string joined;
    for (const QuestData& quest : screen.GetQuestData(Focus::Weekly)) joined += quest.Title + " ";
    return joined;
  };
  GameData::AddQuestValue("Battle", 500);
  game.Open("Hub/Quests");
  // Three quests share the Battle counter and just one is listed: the lowest target wins, and of
  // two equal targets the later one. So 3 beats 5, and "late" beats "early".
  EXPECT_EQ(titles(), "late nothing ");
  // A target of 0 counts as a full bar instead of dividing by zero. The chest below asks for 0
  // stars, and its place along the bar must likewise stay finite.
  EXPECT_EQ(game.Find<Slider>("QuestsScreen/Idle/Progress").Value(), 1);
  EXPECT_TRUE(std::isfinite(game.Find<RectTransform>("QuestsScreen/Chest1").ScreenCenter().x));
  // Claiming "late" also settles "early", which has the same counter and target, so "five" comes
  // next. The trailing spaces come from the lambda above.
  for (const auto& step : {std::pair{"Battle", "five nothing "}, {"Idle", "five "}, {"Battle", ""}}) {
    game.Tap(fmt::format("QuestsScreen/{}/Claim", step.first));
    game.Collect();
    EXPECT_EQ(titles(), step.second);
  }
  // Just "nothing" carries stars, so the three claims add up to 4.
  EXPECT_EQ(GameData::Quests_Stars_Weekly(), 4);
  EXPECT_TRUE(screen.CanClaimWeekly());
  game.Tap("QuestsScreen/Chest1");
  EXPECT_FALSE(screen.CanClaimWeekly());
  EXPECT_TRUE(game.IsShown("QuestsScreen/AllDone"));

  screen.Show({Focus::Achievements});
  EXPECT_EQ(screen.CurrentFocus(), Focus::Daily);
}

TEST(QuestBoard, AQuestThatAChestFinishesCanBeClaimedAtOnce) {
  RewardsGame game(0, {{"data/Quests", R"("Weekly": [{"QuestKey": "GemsEarned", "TargetAmount": 5}],
      "WeeklyStars": [{"Stars": 10, "Rewards": [{"Type": "Currency", "Id": "currency.gems", "Amount": 5}]}])"}});
  GameData::SetQuests_Stars_Weekly(10);
  game.Open("Hub/Quests");
  // The key exists as soon as the board has opened, although the chest is still unclaimed. Its
  // presence alone does not mean that the chest was taken.
  EXPECT_TRUE(GameData::GetWeeklyStarsClaimed().HasKey("0"));
  EXPECT_FALSE(game.IsShown("QuestsScreen/GemsEarned/Claim"));
  game.Tap("QuestsScreen/Chest1");
  game.Collect();
  // The chest's 5 gems meet the quest's target of 5, and the button must appear without the screen
  // being reopened.
  EXPECT_TRUE(game.IsShown("QuestsScreen/GemsEarned/Claim"));
}

TEST(QuestBoard, AClaimedStageMilestoneIsReportedCountingFromOne) {
  RewardsGame game;
  // The milestone goes in as 0 and is reported as 1, while stage 4 is reported unchanged. The
  // final 2 is the stage that the fixture's save has reached.
  game.Find<Model_StageProgression>().MilestoneClaimedEvent(4, 0);
  game.Wait(2);
  const std::vector<Json> events = game.Analytics("stage_achievement_claimed");
  ASSERT_EQ(events.size(), 1u);
  std::string reported;
  for (const char* key : {"stage_selected", "achievement", "stage_reached"}) {
    reported += events[0].Find("properties")->Find(key)->Text();
  }
  EXPECT_EQ(reported, "412");
}

TEST(QuestBoard, EveryTableCanFillItsStarBarFromCountersThatTheGameKeeps) {
  RewardsGame game;
  // Kept by hand: a quest with a new key fails until its counter is added here, which should
  // happen once the game really counts it.
  const std::set<std::string> counted = {"Login",
                                         "Battle",
                                         "EnemyKilled",
                                         "BossKilled",
                                         "FrenzyStart",
                                         "SuperWeaponUsed",
                                         "WeaponUpgraded",
                                         "CoinsEarned",
                                         "GemsEarned",
                                         "KilledHalfOfEnemies",
                                         "NoHitReceived",
                                         "Screen_screen.roulette",
                                         "Screen_popup.timeVault"};
  const auto check = [&](const std::vector<QuestData>& quests, const std::vector<Quests::QuestStarsData>& chests) {
    int stars = 0;
    for (const QuestData& quest : quests) {
      EXPECT_TRUE(counted.contains(quest.QuestKey)) << quest.QuestKey;
      stars += quest.StarAmount;
    }
    // The quests may offer more than 100 stars but not fewer, or the last chest could never be
    // opened.
    EXPECT_GE(stars, 100);
    EXPECT_EQ(chests.back().Stars, 100);
  };
  ASSERT_EQ(Quests_Daily::GetAll().size(), 7u);
  for (const Quests_Daily* day : Quests_Daily::GetAll()) check(day->Quests, day->Stars);
  check(TableOf<Quests>().Weekly, TableOf<Quests>().WeeklyStars);
}

}  // namespace
