/*
 * Plays authored stages with a Bot from the start to the win and compares the order of their main
 * events with what the stage data calls for. A second test plays for forty seconds with a seed and
 * compares events, position, distance and money, to prove that a run can be repeated.
 */
#include <gmock/gmock.h>

#include "campaign/TypicalPlayer.h"
#include "progress/stages/LevelLayoutSO.h"
#include "run/core/GameClock.h"
#include "run/core/Player.h"
#include "run/core/RunState.h"
#include "run/stage/StageFixtures.h"
#include "support/Bot.h"

namespace {

using namespace run;
using enum GameEventType;

TEST(AuthoredStages, TheFirstThreeWalkThroughTheirEventsToAWin) {
  for (const int stage : {0, 1, 2}) {
    SCOPED_TRACE(stage);
    support::Run game(campaign::TypicalRun(stage + 1, 1));
    game.Service<IPlayerHealth>().DisableDeath();
    support::Bot bot(game);
    const auto& sections = game.Service<ISectionManager>();
    bot.PlayUntil("the middle", [&] {
      // A paused clock or the gates banner would spoil the picture, so the wait goes on until both
      // are gone.
      return sections.GetCurrentProgression() > 0.55f && !GameClock::IsPaused() && !game.IsShown("GatesBanner");
    });
    game.Picture(fmt::format("stage{}_middle", stage + 1));
    bot.PlayUntil("the boss", [&] { return game.CountOf(BossEntranceEnded) > 0; });
    const float fightStart = GameClock::CurrentGameTime();
    bot.PlayUntil("the fight", [&] { return GameClock::CurrentGameTime() > fightStart + 3; });
    game.Picture(fmt::format("stage{}_boss", stage + 1));
    EXPECT_TRUE(bot.PlayRun());

    // This list serves twice, as the filter for EventsAmong and as the exact sequence expected
    // from it.
    std::vector expected{PlayerSpawned, StageStarted, SectionStarted};
    const int sectionCount =
        Count(Assets::Find<LevelListSO>("data/LevelList")->GetLevelLayout(stage)->SectionLayouts());
    // Three sections give one SectionStarted and then two pairs of end and start. The last section
    // has no SectionEnded of its own before the boss.
    for (int i = 1; i < sectionCount; ++i) expected.insert(expected.end(), {SectionEnded, SectionStarted});
    expected.insert(expected.end(),
                    {BossSpawned, BossEntranceEnded, BossKilled, PostBossMinigameStarted, StageEnded, GameWon});
    EXPECT_EQ(support::EventsAmong(game, expected), expected);
    EXPECT_THAT(game.Service<IKillCounter>().GetKillPercent(), testing::AllOf(testing::Gt(0.3), testing::Le(1)));
  }
}

TEST(AuthoredStages, TheSameSeedAndTouchesGiveTheSameRun) {
  const auto play = [](std::uint64_t seed) {
    support::Run game({.seed = seed});
    support::Bot(game).PlayUntil("forty seconds", [] { return GameClock::CurrentGameTime() > 40; });
    return std::tuple(game.Events(), game.Service<IPlayerHealth>().CurrentPosition().x,
                      game.Service<ILanesManager>().GetCurrentDistance(),
                      game.Service<IRewardsInventory>().GetGainedMoney());
  };
  const auto first = play(7);
  EXPECT_EQ(play(7), first);
  // Another seed has to change at least one of the four values; otherwise the equality above would
  // prove little.
  EXPECT_NE(play(8), first);
}

}  // namespace
