/*
 * Plays a new save through its first session: a won run, the stage's chest, a purchase, and then a
 * restart that must bring all of it back. The test is one long chain in which each step spends or
 * shows what the step before it earned, so its order can't be changed. Collection and the balances
 * are read just before the restart and compared after it.
 */
#include "HubFixture.h"
#include "menu/hub/MilestoneProgressionUI.h"
#include "progress/weapons/WeaponDataSO.h"
#include "support/Bot.h"

namespace {

using namespace menu;
using namespace support;
using State = MilestoneProgressionUI::MilestoneState;

State StateOf(const Game& game, const std::string& chest) { return game.Find<MilestoneProgressionUI>(chest).State(); }

/// Every weapon's level and cards.
std::vector<std::pair<int, int>> Collection() {
  // The order is that of GetAllWeaponsData, so two of these lists can be compared entry by entry.
  std::vector<std::pair<int, int>> collection;
  for (const WeaponDataSO* weapon : WeaponDataSO::GetAllWeaponsData()) {
    collection.emplace_back(weapon->GetCurrentLevel(), weapon->GetCurrentCardsAmount());
  }
  return collection;
}

TEST(FirstSession, AWonStageAndWhatItPaidForAreThereAfterARestart) {
  Game game;
  game.EnterMenu();
  game.Tap("Hub/Battle");
  ASSERT_TRUE(Bot(game).PlayRun());
  game.Run(3);
  game.Tap("WinScreen/Continue");
  game.EnterMenu();

  EXPECT_EQ(game.TextOf("Hub/StageNumber"), "STAGE 2");
  for (const char* popup : {"StageSummaryPopup", "LevelUpPopup", "NewWeaponPopup"}) Dismiss(game, popup);
  game.Picture("first_session_hub");

  // The hub has moved on to stage 2, while the chest just earned belongs to stage 1.
  game.Tap("Hub/Previous");
  ASSERT_EQ(StateOf(game, "Hub/Chest1"), State::Reached);
  const int coinsBeforeChest = Coins();
  game.Tap("Hub/Chest1");
  Dismiss(game, "RewardPopup");
  EXPECT_GT(Coins(), coinsBeforeChest);
  game.Run(1);

  const int coinsBeforeCards = Coins();
  const auto cardsBefore = Collection();
  game.Tap("TabBar/Weapons");
  game.Tap("WeaponsScreen/Buy");
  EXPECT_EQ(Coins(), coinsBeforeCards - 80);
  const auto cards = Collection();
  // Comparing the whole collection shows that something was gained, whichever weapon it was for.
  EXPECT_NE(cards, cardsBefore);

  const int coins = Coins(), gems = Gems();
  game.Restart();
  game.EnterMenu();
  game.Run(2);
  EXPECT_EQ(Coins(), coins);
  EXPECT_EQ(Gems(), gems);
  EXPECT_EQ(Collection(), cards);
  EXPECT_EQ(game.TextOf("Hub/Profile/Level"), "2");
  EXPECT_EQ(StateOf(game, "Hub/Chest1"), State::Claimed);
  // Stage 1 was still selected when the game was restarted, so stage 2 is one step ahead.
  game.Tap("Hub/Next");
  EXPECT_EQ(game.TextOf("Hub/StageNumber"), "STAGE 2");
  EXPECT_EQ(GameData::New_UnlockedWeaponToPick(), "weapon.Boomerang");
}

}  // namespace
