/*
 * Lets a bot play real runs and checks their outcome through counted events, saved data and damage
 * taken. The first test goes from an empty save through the win screen and a restart. The other
 * two replace the stage's sections with small layouts that force one behaviour each: dodging, and
 * losing without a revive.
 */
#include "support/Bot.h"

#include "foundation/currencies/CurrencyManager.h"
#include "progress/gamedata/GameData.h"
#include "run/core/Player.h"
#include "run/core/RunState.h"
#include "support/Run.h"

namespace run {
namespace {

using enum GameEventType;

TEST(Bot, WinsTheFirstStageFromAnEmptySaveAndTheRewardsOutliveARestart) {
  support::Run run;
  ASSERT_TRUE(support::Bot(run).PlayRun());
  EXPECT_GT(run.CountOf(UpgradeAdded), 0);
  EXPECT_GT(run.CountOf(SuperWeaponAttackStarted), 0);
  const int gained = run.Service<IRewardsInventory>().GetGainedMoney();
  EXPECT_GT(gained, 0);

  run.Run(2);
  run.Tap("WinScreen/Continue");
  // The restart has to wait for the game scene to unload, so that the whole way out of the run has
  // been played.
  run.Until("the way back", [] { return !Scenes::IsLoaded(kGameScene); });
  run.Restart();
  EXPECT_EQ(GameData::Stage_Current(), 1);
  // At least, not exactly, because the purse may hold coins from elsewhere than the run.
  EXPECT_GE(CurrencyManager::GetCurrency("currency.coins")->GetValue(), gained);
  EXPECT_TRUE(GameData::IsStageAchievementDone(0, 0));
}

TEST(Bot, DodgesWhatCannotBeShot) {
  // Two spike gaps, 1.2 to either side and four seconds apart, so standing still in one opening is
  // not enough. The empty second section lets the first one end without ending the stage.
  support::Run run(
      {.sections = R"({"_endCondition": "AllLayoutsDisabled", "_toSpawnPickables": false, "_layoutsSettings": [
      {"LayoutPrefab": "templates/formations/SpikeGap", "SpawnOffset": [1.2, 0, 0]},
      {"LayoutPrefab": "templates/formations/SpikeGap", "SpawnOffset": [-1.2, 0, 0], "TimeSinceStartToSpawn": 4}]}, {})"});
  support::Bot(run).PlayUntil(
      "the next section", [&] { return run.CountOf(SectionEnded) == 1; }, 30);
  EXPECT_EQ(run.CountOf(PlayerTakenDamage), 0);
}

TEST(Bot, RefusesTheReviveAndReportsALoss) {
  support::Run run({.sections = R"({"_toSpawnPickables": false, "_spawnRepeatingEnemies": true, "_repeatInterval": 2,
      "repeatingLayouts": [{"LayoutPrefab": "templates/formations/special/SpikeFence"}]})"});
  EXPECT_FALSE(support::Bot(run).PlayRun(60));
  EXPECT_EQ(run.CountOf(ReviveSkipped), 1);
}

}  // namespace
}  // namespace run
