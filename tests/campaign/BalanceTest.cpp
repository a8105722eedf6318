// The campaign's balance, measured by the bot. `./check long` and `./check balance` run these on the release build.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "campaign/MenuPlayer.h"
#include "campaign/RunReport.h"
#include "campaign/TypicalPlayer.h"
#include "progress/gamedata/GameData.h"
#include "progress/heroes/PlayerCharacterDataSO.h"
#include "progress/weapons/WeaponDataSO.h"
#include "support/Bot.h"

namespace campaign {
namespace {

using namespace progress;

class Balance : public testing::Test {
  void SetUp() override {
    if (!std::getenv("TREADFIRE_LONG")) GTEST_SKIP() << "./check long runs this";
  }
};

RunReport Play(const support::Run::Setup& setup) {
  support::Run game(setup);
  return PlayAndReport(game, setup.seed);
}

/// A finger that goes down in the middle of the road and never moves.
int StillWins(const std::function<support::Run::Setup(std::uint64_t seed)>& setup, int seeds) {
  int wins = 0;
  for (std::uint64_t seed = 1; seed <= static_cast<std::uint64_t>(seeds); ++seed) {
    support::Run game(setup(seed));
    support::Bot bot(game, seed);
    bot.HoldStill();
    wins += bot.PlayRun();
  }
  return wins;
}

TEST_F(Balance, ANewPlayerWinsTheFirstStage) {
  int wins = 0;
  for (std::uint64_t seed = 1; seed <= 20; ++seed) wins += Play({.seed = seed}).isWon;
  const int stillWins = StillWins([](std::uint64_t seed) { return support::Run::Setup{.seed = seed}; }, 20);
  fmt::print("| Stage 1, from an empty save: the bot wins {} of 20, and a still finger {}\n", wins, stillWins);
  EXPECT_GE(wins, 18);
  EXPECT_EQ(stillWins, 20);
}

TEST_F(Balance, AStillFingerLosesTheFifthStage) {
  const int losses = 20 - StillWins([](std::uint64_t seed) { return TypicalRun(5, seed); }, 20);
  fmt::print("| Stage 5: a still finger loses {} of 20\n", losses);
  EXPECT_GT(losses, 10);
}

TEST_F(Balance, EveryHeroCanWinTheTenthStage) {
  using enum PlayerCharacterType;
  for (const PlayerCharacterType hero : {Square, Triangle, Circle, Diamond}) {
    int wins = 0;
    for (int seed = 1; seed <= 10; ++seed) {
      support::Run::Setup setup = TypicalRun(10, seed);
      setup.prepareSave = [hero] {
        EquipFor(10);
        GameData::SetPlayer_Character(static_cast<int>(hero));
      };
      wins += Play(setup).isWon;
    }
    fmt::print("| Stage 10: {} wins {} of 10\n", EnumName(hero), wins);
    EXPECT_GT(wins, 0) << EnumName(hero);
  }
}

int LevelOf(WeaponType weapon) { return WeaponDataSO::NaiveGetWeaponData(weapon)->GetCurrentLevel() + 1; }

class SpendingBalance : public Balance, public testing::WithParamInterface<int> {};

TEST_P(SpendingBalance, TheBotClearsTheCampaignOnWhatItEarns) {
  constexpr int kMostTries = 8;
  support::Game game(support::Game::Setup{.seed = static_cast<std::uint64_t>(GetParam())});
  game.EnterMenu();
  MenuPlayer player(game);
  std::vector<int> tries(kAuthoredStages);
  int runs = 0;
  int runsWithPurchase = 0;
  std::string growth;
  while (GameData::Stage_Current() < kAuthoredStages) {
    const int stage = GameData::Stage_Current() + 1;
    ASSERT_LE(++tries[stage - 1], kMostTries) << "stage " << stage;
    if (tries[stage - 1] == 1 && stage % 5 == 0) {
      growth +=
          fmt::format(" {}/{}/{}", LevelOf(WeaponType::Basic), LevelOf(WeaponType::Rocket), GameData::SkillTreeIndex());
    }
    player.StartRun();
    ++runs;
    player.ReturnFromRun(PlayAndReport(game, 1000 * GetParam() + runs).isWon);
    runsWithPurchase += player.Spend() > 0;
  }

  fmt::print(
      "| Campaign {}: {} runs, at most {} tries, a purchase after {} runs\n|   tries: {}\n"
      "|   Blaster level/Rocket level/skills at every fifth stage:{}\n",
      GetParam(), runs, *std::max_element(tries.begin(), tries.end()), runsWithPurchase, fmt::join(tries, ""), growth);
  EXPECT_THAT(runs, testing::AllOf(testing::Gt(kAuthoredStages), testing::Le(150)));
  EXPECT_GT(runsWithPurchase, runs / 2);
}

INSTANTIATE_TEST_SUITE_P(Balance, SpendingBalance, testing::Range(1, 6), testing::PrintToStringParamName());

class StageBalance : public Balance, public testing::WithParamInterface<int> {};

/// A player who misses a milestone comes back for it some stages later, so the last tries are stronger.
TEST_P(StageBalance, LastsItsTimeAndYieldsItsMilestones) {
  constexpr int kSeeds = 6;
  constexpr int kMostTries = 40;
  const int stage = GetParam();
  std::vector<RunReport> wins;
  std::array<int, 3> reachedOnTry{};
  int triesForAll = 0;
  for (int seed = 1; seed <= kSeeds || (triesForAll == 0 && seed <= kMostTries); ++seed) {
    support::Run::Setup setup = TypicalRun(stage, seed);
    if (seed > kSeeds) setup.prepareSave = [stage] { EquipFor(stage + 10); };
    support::Run game(setup);
    const RunReport report = PlayAndReport(game, seed);
    if (report.isWon && seed <= kSeeds) wins.push_back(report);
    for (int i = 0; i < 3; ++i) {
      if (reachedOnTry[i] == 0 && GameData::IsStageAchievementDone(stage - 1, i)) reachedOnTry[i] = seed;
    }
    if (std::count(reachedOnTry.begin(), reachedOnTry.end(), 0) == 0) triesForAll = seed;
  }
  EXPECT_THAT(reachedOnTry, testing::Each(testing::Gt(0)));
  ASSERT_FALSE(wins.empty());

  const auto mean = [&](auto RunReport::*figure) {
    double sum = 0;
    for (const RunReport& win : wins) sum += win.*figure;
    return sum / Count(wins);
  };
  const auto [shortest, longest] = std::minmax_element(
      wins.begin(), wins.end(), [](const RunReport& a, const RunReport& b) { return a.seconds < b.seconds; });
  fmt::print(
      "| stage {:2}: wins {}/{}, {:3.0f} s ({:3.0f} to {:3.0f}), boss {:2.0f} s, hearts lost {:.1f}, "
      "level-ups {:4.1f}, kills {:3.0f}%, coins {:4.0f}, milestones by try {}, {}, {}\n",
      stage, wins.size(), kSeeds, mean(&RunReport::seconds), shortest->seconds, longest->seconds,
      mean(&RunReport::bossSeconds), mean(&RunReport::heartsLost), mean(&RunReport::levelUps),
      mean(&RunReport::killPercent), mean(&RunReport::coins), reachedOnTry[0], reachedOnTry[1], reachedOnTry[2]);
  for (const RunReport& win : wins) EXPECT_THAT(win.seconds, testing::AllOf(testing::Ge(90), testing::Le(180)));
}

INSTANTIATE_TEST_SUITE_P(Balance, StageBalance, testing::Range(1, kListedStages + 1),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace campaign
