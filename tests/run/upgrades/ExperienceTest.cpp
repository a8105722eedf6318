/*
 * Kills enemies on paper and watches how experience points turn into levels. Points go to
 * ExperienceManager and arrive only as game time runs, which is why Kill also lets 0.6 seconds
 * pass. The other tests build on a kill being worth 10 points and the first level costing 30.
 */
#include "run/core/GameClock.h"
#include "run/upgrades/ExperienceManager.h"
#include "run/weapons/FiringRange.h"

namespace run {
namespace {

class Experience : public FiringRange {
 protected:
  void Kill(int enemies = 1) {
    for (int i = 0; i < enemies; ++i) xp.AddPointsOnEnemyDeath(Vec3(0), Color());
    game.Run(0.6);
  }

  ExperienceManager& xp = Service<ExperienceManager>();
};

TEST_F(Experience, ThresholdsGrowToTheCapAndStayThere) {
  // The values fit 30 times 1.5 for each level, cut to a whole number: level 2 gives 67.5 and so
  // 67. Level 9 would pass 1000, the cap.
  const std::pair<int, int> cases[] = {{0, 30}, {2, 67}, {5, 227}, {8, 768}, {9, 1000}, {45, 1000}, {5000, 1000}};
  for (const auto& example : cases) EXPECT_EQ(xp.GetPointsToLevel(example.first), example.second) << example.first;
}

TEST_F(Experience, LevelsComeOneAtATimeAndCarryThePointsOver) {
  int additions = 0;
  xp.PointsAdded().Subscribe(&hero, [&] { ++additions; });
  // Eight kills make 80 points. Level 1 takes 30, and the 50 left wait although they would pay for
  // another level.
  Kill(8);
  EXPECT_EQ(xp.CurrentLevel(), 1);
  EXPECT_EQ(xp.CurrentPoints(), 50);
  EXPECT_EQ(additions, 2) << "silent from the level-up on";
  EXPECT_EQ(screens.openings, 1);

  xp.ApplyLevelUp();
  EXPECT_EQ(xp.CurrentLevel(), 2);
  // The next level costs 45, which leaves 5 of the 50.
  EXPECT_EQ(xp.CurrentPoints(), 5);
  xp.ApplyLevelUp();
  EXPECT_EQ(screens.openings, 2);

  xp.ForceLevelUp();
  EXPECT_EQ(xp.CurrentPoints(), 0);
}

TEST_F(Experience, GainsAddUpAndRoundToEvenOnceTheClockRuns) {
  // The two gains add up to 0.25, so a kill is worth 12.5 and rounds to 12. Multiplied with each
  // other they would give 13.
  xp.IncreaseGainMultiplier(0.125f);
  xp.IncreaseGainMultiplier(0.125f);
  GameClock::Pause();
  Kill();
  EXPECT_EQ(xp.CurrentPoints(), 0);
  GameClock::Resume();
  game.Run(0.6);
  EXPECT_EQ(xp.CurrentPoints(), 12);
}

TEST_F(Experience, TheBankSurvivesASecondFrenzyAndAStarRush) {
  for (const auto start : {GameEventType::FrenzyStart, GameEventType::FrenzyStart, GameEventType::StarRushStart}) {
    bus.RaiseEvent(start);
    Kill(2);
  }
  // All 60 points are held back until the rushes end; then 30 pay for level 1 and 30 remain.
  EXPECT_EQ(xp.CurrentPoints() + xp.CurrentLevel(), 0);
  bus.RaiseEvent(GameEventType::FrenzyEnd);
  bus.RaiseEvent(GameEventType::StarRushEnd);
  EXPECT_EQ(xp.CurrentLevel(), 1);
  EXPECT_EQ(xp.CurrentPoints(), 30);
}

TEST_F(Experience, NothingIsGainedUnderABossOrInTheBonusPhase) {
  // This kill comes before the boss and still counts, although its points only arrive with the
  // time that runs after it.
  xp.AddPointsOnEnemyDeath(Vec3(0), Color());
  bus.RaiseEvent(GameEventType::BossSpawned);
  Kill();
  bus.RaiseEvent(GameEventType::BossKilled);
  Kill();
  bus.RaiseEvent(GameEventType::PostBossMinigameStarted);
  Kill();
  EXPECT_EQ(xp.CurrentPoints(), 10);
}

}  // namespace
}  // namespace run
