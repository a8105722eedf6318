#include "HubFixture.h"
#include "menu/hub/MilestoneProgressionUI.h"
#include "support/Bot.h"

namespace {

using namespace menu;
using namespace support;
using State = MilestoneProgressionUI::MilestoneState;

State StateOf(const Game& game, const std::string& chest) { return game.Find<MilestoneProgressionUI>(chest).State(); }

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

  game.Tap("Hub/Previous");
  ASSERT_EQ(StateOf(game, "Hub/Chest1"), State::Reached);
  const int coinsBeforeChest = Coins();
  game.Tap("Hub/Chest1");
  Dismiss(game, "RewardPopup");
  EXPECT_GT(Coins(), coinsBeforeChest);
  game.Run(1);

  const int coins = Coins(), gems = Gems();
  game.Restart();
  game.EnterMenu();
  game.Run(2);
  EXPECT_EQ(Coins(), coins);
  EXPECT_EQ(Gems(), gems);
  EXPECT_EQ(game.TextOf("Hub/Profile/Level"), "2");
  EXPECT_EQ(StateOf(game, "Hub/Chest1"), State::Claimed);
  game.Tap("Hub/Next");
  EXPECT_EQ(game.TextOf("Hub/StageNumber"), "STAGE 2");
  EXPECT_EQ(GameData::New_UnlockedWeaponToPick(), "weapon.Boomerang");
}

}  // namespace
