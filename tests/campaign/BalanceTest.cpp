// The campaign's balance, measured by the bot. `./check long` and `./check balance` run these on the release build.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "campaign/MenuPlayer.h"
#include "campaign/RunReport.h"
#include "campaign/TypicalPlayer.h"
#include "menu/shop/ShopProducts.h"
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

RunReport Play(const support::Run::Setup& setup, const support::Skill& skill = support::kStrongPlayer) {
  support::Run game(setup);
  return PlayAndReport(game, setup.seed, skill);
}

/// A finger that goes down in the middle of the road and never moves. A run that brings it to a slingshot is not won,
/// as the slingshot waits for it to lift.
int StillWins(const std::function<support::Run::Setup(std::uint64_t seed)>& setup, int seeds) {
  int wins = 0;
  for (std::uint64_t seed = 1; seed <= static_cast<std::uint64_t>(seeds); ++seed) {
    support::Run game(setup(seed));
    support::Bot bot(game, seed);
    bot.HoldStill();
    bot.PlayUntil(
        "the end of the run", [&] { return bot.HasRunEnded() || bot.IsAimingASlingshot(); }, 900);
    if (bot.HasRunEnded()) wins += bot.PlayRun();
  }
  return wins;
}

/// Play stops for level-ups, hints and offers; too often, and a newcomer loses the thread. A run that falls meets the
/// revive offer as well, so a win counts once more: it stands for the run that falls at its very end, having earned
/// every level that the win did.
TEST_F(Balance, ANewPlayerWinsTheFirstStageAndIsSeldomStopped) {
  constexpr int kMostPauses = 6;
  for (const auto& [name, skill] : {std::pair{"the bot", support::kStrongPlayer}, {"the novice", support::kNovice}}) {
    int wins = 0;
    int mostPauses = 0;
    int mostLevelUps = 0;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
      const RunReport report = Play({.seed = seed}, skill);
      wins += report.isWon;
      mostPauses = std::max(mostPauses, report.pauses + report.isWon);
      mostLevelUps = std::max(mostLevelUps, report.levelUps);
    }
    fmt::print(
        "| Stage 1, from an empty save: {} wins {} of 20, levels up at most {} times, stopped at most {} times a run "
        "that ends in the revive offer\n",
        name, wins, mostLevelUps, mostPauses);
    EXPECT_GE(wins, 18) << name;
    EXPECT_LE(mostPauses, kMostPauses) << name;
  }
  const int stillWins = StillWins([](std::uint64_t seed) { return support::Run::Setup{.seed = seed}; }, 20);
  fmt::print("| Stage 1: a still finger wins {} of 20\n", stillWins);
  EXPECT_EQ(stillWins, 20);
}

TEST_F(Balance, AStillFingerLosesTheFifthStage) {
  const int losses = 20 - StillWins([](std::uint64_t seed) { return TypicalRun(5, seed); }, 20);
  fmt::print("| Stage 5: a still finger loses {} of 20\n", losses);
  EXPECT_GT(losses, 10);
}

class StillFingerBalance : public Balance, public testing::WithParamInterface<int> {};

/// After the fifth stage a run asks the finger to move, if only to leave the spikes down the middle before the boss.
TEST_P(StillFingerBalance, LosesEachStageAfterTheFifth) {
  constexpr int kSeeds = 10;
  const int stage = GetParam();
  const int wins = StillWins([stage](std::uint64_t seed) { return TypicalRun(stage, seed); }, kSeeds);
  fmt::print("| Stage {}: a still finger wins {} of {}\n", stage, wins, kSeeds);
  EXPECT_EQ(wins, 0);
}

INSTANTIATE_TEST_SUITE_P(Balance, StillFingerBalance, testing::Range(6, kAuthoredStages + 1),
                         testing::PrintToStringParamName());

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

struct Campaign {
  int cleared = 0;
  /// Of each stage up to the last one tried.
  std::vector<int> tries;
  int runs = 0;
  int runsWithPurchase = 0;
  int coinsFromRuns = 0;
  int coinsFromGems = 0;
  std::string growth;
  /// Stage 1's runs.
  std::vector<int> firstStagePauses;
  /// Each run's stage, coins, and the gems earned until it had ended, in the order played.
  struct Run {
    int stage = 0;
    int coins = 0;
    int gemsEarned = 0;
  };
  std::vector<Run> played;

  int MostTries() const { return tries.empty() ? 0 : *std::max_element(tries.begin(), tries.end()); }
};

/// From an empty save to the end of that stage, spending through the menus. It gives up on a stage after that many
/// tries.
Campaign PlayCampaign(int seed, int stages, int mostTries, const support::Skill& skill) {
  support::Game game(support::Game::Setup{.seed = static_cast<std::uint64_t>(seed)});
  game.EnterMenu();
  MenuPlayer player(game);
  Campaign campaign;
  while (GameData::Stage_Current() < stages) {
    const int stage = GameData::Stage_Current() + 1;
    if (Count(campaign.tries) < stage) campaign.tries.push_back(0);
    if (++campaign.tries.back() > mostTries) break;
    if (campaign.tries.back() == 1 && stage % 5 == 0) {
      campaign.growth +=
          fmt::format(" {}/{}/{}", LevelOf(WeaponType::Basic), LevelOf(WeaponType::Rocket), GameData::SkillTreeIndex());
    }
    player.StartRun();
    ++campaign.runs;
    const RunReport report = PlayAndReport(game, 1000 * seed + campaign.runs, skill);
    if (stage == 1) campaign.firstStagePauses.push_back(report.pauses);
    campaign.coinsFromRuns += report.coins;
    player.ReturnFromRun(report.isWon);
    campaign.played.push_back({stage, report.coins, GameData::Currency_Gems()->GetStoredValue() + player.GemsSpent()});
    campaign.runsWithPurchase += player.Spend() > 0;
  }
  campaign.cleared = GameData::Stage_Current();
  campaign.coinsFromGems = player.CoinsFromGems();
  return campaign;
}

/// How many runs' coins each coin pack is worth at the first stage whose runs have earned the gems for it; none for a
/// pack that the campaign never earns.
std::string WorthOfCoinPacks(const Campaign& campaign) {
  std::string worth;
  for (int pack = 1; pack <= 5; ++pack) {
    const menu::ShopProduct& product = *menu::ShopProduct::Find(fmt::format("products.coins.pack{}", pack));
    const auto first = std::find_if(campaign.played.begin(), campaign.played.end(),
                                    [&](const Campaign::Run& run) { return run.gemsEarned >= product.Gems; });
    if (first == campaign.played.end()) break;
    double coins = 0;
    int runs = 0;
    for (const Campaign::Run& run : campaign.played) {
      if (run.stage != first->stage) continue;
      coins += run.coins;
      ++runs;
    }
    const double worthInRuns = product.Coins / std::max(coins / runs, 1.);
    worth += fmt::format(" {} gems at stage {} buy {:.1f} runs' coins;", product.Gems, first->stage, worthInRuns);
  }
  return worth;
}

class SpendingBalance : public Balance, public testing::WithParamInterface<int> {};

TEST_P(SpendingBalance, TheBotClearsTheCampaignOnWhatItEarns) {
  constexpr int kMostTries = 8;
  const Campaign campaign = PlayCampaign(GetParam(), kAuthoredStages, kMostTries, support::kStrongPlayer);
  fmt::print(
      "| Campaign {}: {} runs, at most {} tries, a purchase after {} runs, coins from runs {} and from gems {}\n"
      "|   tries: {}\n|   Blaster level/Rocket level/skills at every fifth stage:{}\n|   packs:{}\n",
      GetParam(), campaign.runs, campaign.MostTries(), campaign.runsWithPurchase, campaign.coinsFromRuns,
      campaign.coinsFromGems, fmt::join(campaign.tries, ""), campaign.growth, WorthOfCoinPacks(campaign));
  EXPECT_EQ(campaign.cleared, kAuthoredStages);
  EXPECT_THAT(campaign.runs, testing::AllOf(testing::Ge(kAuthoredStages), testing::Le(150)));
  EXPECT_GT(campaign.runsWithPurchase, campaign.runs / 2);
  EXPECT_GT(campaign.coinsFromRuns, campaign.coinsFromGems);
}

INSTANTIATE_TEST_SUITE_P(Balance, SpendingBalance, testing::Range(1, 6), testing::PrintToStringParamName());

/// A newcomer's whole campaign, ten times from an empty save, spending through the menus and watching no video. It is
/// the longest test of the table, and the ten are played one after another so that they can be counted together.
TEST_F(Balance, ANoviceClearsTheCampaignOnWhatItEarns) {
  constexpr int kSeeds = 10;
  constexpr int kMostTries = 8;
  constexpr int kTriesToWin = 4;
  constexpr int kTriesInTheFirstWorld = 3;
  int withinTries = 0;
  int firstWorldWithinTries = 0;
  for (int seed = 1; seed <= kSeeds; ++seed) {
    const Campaign campaign = PlayCampaign(seed, kAuthoredStages, kMostTries, support::kNovice);
    const auto firstWorldEnd = campaign.tries.begin() + std::min(Count(campaign.tries), 10);
    const int firstWorldTries = *std::max_element(campaign.tries.begin(), firstWorldEnd);
    fmt::print(
        "| Novice {:2}: {} stages in {} runs, at most {} tries, coins from runs {} and from gems {}\n"
        "|   tries: {}\n|   stage 1 stopped {} times; Blaster level/Rocket level/skills at every fifth stage:{}\n"
        "|   packs:{}\n",
        seed, campaign.cleared, campaign.runs, campaign.MostTries(), campaign.coinsFromRuns, campaign.coinsFromGems,
        fmt::join(campaign.tries, ""), fmt::join(campaign.firstStagePauses, "/"), campaign.growth,
        WorthOfCoinPacks(campaign));
    EXPECT_EQ(campaign.cleared, kAuthoredStages) << "seed " << seed;
    EXPECT_GT(campaign.coinsFromRuns, campaign.coinsFromGems) << "seed " << seed;
    withinTries += campaign.cleared == kAuthoredStages && campaign.MostTries() <= kTriesToWin;
    firstWorldWithinTries += firstWorldTries <= kTriesInTheFirstWorld;
  }
  fmt::print("| Novice: {} of {} win each of the forty stages within {} tries, {} each of the first ten within {}\n",
             withinTries, kSeeds, kTriesToWin, firstWorldWithinTries, kTriesInTheFirstWorld);
  EXPECT_GE(withinTries, kSeeds - 1);
  EXPECT_GE(firstWorldWithinTries, 8);
}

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
