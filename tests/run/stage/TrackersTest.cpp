/*
 * Checks what a run leaves behind: daily quest values, stage milestones, and the analytics sent
 * for them. The tests drive the counters and raise the events directly instead of playing, so each
 * number is known in advance. Milestones come from a stage table written for the test, and are
 * judged once the run is won or lost. The results are read back through GameData, by the
 * milestone's index in that table.
 */
#include "progress/gamedata/GameData.h"
#include "run/core/IUpgradeManager.h"
#include "run/core/RunState.h"
#include "run/core/Weapon.h"
#include "support/Run.h"

namespace run {
namespace {

using enum GameEventType;

// Takes the milestones as JSON objects separated by commas, and puts them into a table whose
// single stage is "stage.1". The tests therefore ask for stage index 0.
support::Run::Setup WithMilestones(const std::string& milestones) {
  const std::string table = fmt::format(
      R"({{"type": "Stages", "StagesInformation": [{{"Id": "stage.1", "Milestones": [{}]}}]}})", milestones);
  return {.sections = R"({"_toSpawnPickables": false})", .content = {{"data/Stages", table}}};
}

void CountKills(support::Run& run, int kills, int enemies) {
  // The share of kills is what counts: 3 kills among 8 enemies make 37.5%.
  for (int i = 0; i < enemies; ++i) run.Service<IKillCounter>().IncreaseEnemiesCounter();
  for (int i = 0; i < kills; ++i) run.Service<IKillCounter>().IncreaseKillCounter();
}

// Raises a charge and lifts the touch, which counts as a single use: the milestone for one use is
// reached afterwards and the one for two is not. Both callers start the run before this.
void FireSuperWeapon(support::Run& run) {
  run.Raise(PickupSuperCharge);
  run.Lift();
  run.Run(0.5);
}

TEST(Trackers, ARunCountsTowardsQuests) {
  // 49 lies just below half of the 100 enemies, 50 is exactly half, and 100 is all of them.
  for (const int kills : {49, 50, 100}) {
    support::Run run({.sections = "{}"});
    const auto value = [](const char* key) { return GameData::GetDailyQuestValues().GetOr(key); };
    run.Start();
    FireSuperWeapon(run);
    CountKills(run, kills, 100);
    // The quest value "EnemyKilled" follows these two raised events and not the kill counter,
    // which stands at 49 or more.
    for (GameEventType event : {EnemyKilled, EnemyKilled, FrenzyStart}) run.Raise(event);
    // Only the run with 100 kills goes without a hit, so NoHitReceived is expected there alone.
    if (kills < 100) run.Raise(PlayerTakenDamage);
    run.Raise(StageEnded);

    EXPECT_EQ(value("EnemyKilled"), 2);
    EXPECT_EQ(value("FrenzyStart"), 1);
    EXPECT_EQ(value("SuperWeaponUsed"), 1);
    EXPECT_EQ(value("KilledHalfOfEnemies"), kills >= 50);
    EXPECT_EQ(value("KilledAllEnemies"), kills == 100);
    EXPECT_EQ(value("NoHitReceived"), kills == 100);
  }
}

TEST(Trackers, EachMilestoneIsJudgedByItsOwnGoal) {
  // Most goals come in pairs, one just met by the run below and one just missed, such as 30 and 31
  // coins. A milestone's place in this table is also its index in GameData.
  const struct {
    const char* type;
    const char* goal;
    bool isReached;
  } cases[] = {
      {"None", R"("ValueX": 0)", false},
      // 3 of 8 is 37.5%, which rounds to the even 38.
      {"KillXPercent", R"("ValueX": 38)", true},
      {"KillXPercent", R"("ValueX": 39)", false},
      {"CompleteWithoutHit", R"("ValueX": 0)", true},
      {"CompleteWithWeapon", R"("WeaponKey": "Basic")", true},
      {"CompleteWithWeapon", R"("WeaponKey": "Rocket")", false},
      {"CompleteWithWeapon", R"("WeaponKey": "Spoon")", false},
      {"ReachXProjectileAmount", R"("ValueX": 1)", true},
      {"ReachXProjectileAmount", R"("ValueX": 2)", false},
      {"UpgradeXAmount", R"("ValueX": 1)", true},
      {"UpgradeXAmount", R"("ValueX": 2)", false},
      {"UseSuperWeaponXTimes", R"("ValueX": 1)", true},
      {"UseSuperWeaponXTimes", R"("ValueX": 2)", false},
      {"ReachXCombo", R"("ValueX": 7)", true},
      {"ReachXComboYTimes", R"("ValueX": 5, "ValueY": 2)", true},
      {"ReachXComboYTimes", R"("ValueX": 7, "ValueY": 2)", false},
      {"ReachXCombo", R"("ValueX": 8)", false},
      {"EarnXCoins", R"("ValueX": 30)", true},
      {"EarnXCoins", R"("ValueX": 31)", false},
  };
  std::string milestones;
  for (const auto& one : cases) {
    milestones +=
        fmt::format(R"({}{{"AchievementType": "{}", {}}})", milestones.empty() ? "" : ",", one.type, one.goal);
  }
  support::Run run(WithMilestones(milestones));
  run.Start();
  FireSuperWeapon(run);
  CountKills(run, 3, 8);
  run.Service<IRewardsInventory>().AddMoney(30);
  run.Service<IUpgradeManager>().AddUpgrade(Assets::Find<RandomUpgradeSO>("data/upgrades/hero/ToughShell"));
  // The streak peaks at 7, reaches 5 twice and 7 once. That meets "5, two times" and misses "7,
  // two times" as well as a combo of 8.
  for (const int count : {3, 4, 5, 6, 7, 3, 4, 5}) run.Service<IKillStreakCounter>().CounterIncreased()(count);
  run.Raise(StageEnded);

  for (int i = 0; i < Count(cases); ++i) {
    EXPECT_EQ(GameData::IsStageAchievementDone(0, i), cases[i].isReached) << cases[i].type << " " << cases[i].goal;
  }
  std::string reported;
  for (const Json& event : run.Analytics("stage_achievement_reached")) {
    reported += event.Find("properties")->Find("achievement")->Text() + " ";
  }
  // The numbers are indices plus one: the first, 4, is CompleteWithoutHit at index 3. The same
  // nine milestones are marked as reached in the table, but they are not reported in its order.
  EXPECT_EQ(reported, "4 2 10 12 14 15 8 18 5 ");
}

// The milestone rounds the percent, halves to even; the end screen shows it cut to the whole percent below.
TEST(Trackers, TheKillMilestoneRoundsThePercentWhereTheEndScreenCutsIt) {
  // One kill of 8 is 12.5%, so the goal of 12 is reached and "12%" shown. Three are 37.5%, which
  // reaches 38 while the screen says "37%".
  const struct {
    int kills;
    int reachedGoal;
    const char* shown;
  } cases[] = {{1, 12, "12%"}, {3, 38, "37%"}, {5, 62, "62%"}, {7, 88, "87%"}};
  for (const auto& one : cases) {
    SCOPED_TRACE(one.kills);
    // The second goal is one percent higher and has to be missed. Together the two pin the rounded
    // percent to a single value.
    support::Run run(WithMilestones(fmt::format(R"({{"AchievementType": "KillXPercent", "ValueX": {}}},)"
                                                R"({{"AchievementType": "KillXPercent", "ValueX": {}}})",
                                                one.reachedGoal, one.reachedGoal + 1)));
    run.Start();
    CountKills(run, one.kills, 8);
    run.Raise(PostBossMinigameEnded);
    run.Until("the win screen", [&] { return run.IsShown("WinScreen"); });
    run.Run(3);
    EXPECT_TRUE(GameData::IsStageAchievementDone(0, 0));
    EXPECT_FALSE(GameData::IsStageAchievementDone(0, 1));
    EXPECT_EQ(run.TextOf("WinScreen/Kills/Amount"), one.shown);
  }
}

TEST(Trackers, ALostRunReachesMilestonesButNoneIsReportedTwice) {
  support::Run::Setup setup = WithMilestones(
      R"({"AchievementType": "EarnXCoins"}, {"AchievementType": "KillXPercent"}, {"AchievementType": "CompleteWithoutHit"})");
  // The save already holds the first milestone as done, so reaching it again must not be reported.
  setup.prepareSave = [] { GameData::SetCurrentStageAchievementDone(0); };
  support::Run run(setup);
  run.Start();
  run.RunGameTime(1);
  // This hit costs the run its CompleteWithoutHit milestone. Only KillXPercent, which has no
  // ValueX here and needs no kill, is left to report.
  run.Service<IPlayerHealth>().TakeDamage(3);
  run.UntilEvent(GameLost, 15);
  EXPECT_TRUE(GameData::IsStageAchievementDone(0, 1));
  EXPECT_FALSE(GameData::IsStageAchievementDone(0, 2));
  EXPECT_EQ(run.Analytics("stage_achievement_reached").size(), 1);
}

}  // namespace
}  // namespace run
