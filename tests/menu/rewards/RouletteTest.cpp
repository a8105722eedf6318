/*
 * Checks the prize wheel: its daily free spin, its price of 10 gems, and that a spin pays once
 * however it ends. Spins are started through the screen, and an expected Wealth is carried along
 * and compared with the stored one. The first test reads the prize off the wheel as drawn, which
 * ties the picture to the payout. The others lay changed content over the shipped files to fix the
 * prize or to close the gem shop.
 */
#include "RewardsFixture.h"
#include "engine/ui/ScrollView.h"
#include "foundation/app/LevelLoader.h"
#include "menu/core/ScreensReferenceManager.h"
#include "menu/rewards/Screen_Roulette.h"
#include "progress/rewards/RouletteSettings.h"

namespace {

using namespace menu;
using namespace support;

/// The one that is drawn nearest to the pointer.
const RewardData& PrizeUnderThePointer(const Game& game) {
  const auto& segments = game.Find("RouletteScreen/Prizes").Children();
  // The first child is the template.
  const auto top = std::max_element(segments.begin() + 1, segments.end(), [](GameObject* a, GameObject* b) {
    return a->Child(0).Position().y < b->Child(0).Position().y;
  });
  return TableOf<RouletteSettings>().Rewards[top - segments.begin() - 1];
}

TEST(Roulette, OneSpinADayIsFreeAndEachPaysWhatStopsUnderThePointer) {
  RewardsGame game(100);
  Wealth expected = Wealth::Stored();
  EXPECT_TRUE(game.IsShown("Hub/Spin/Badge"));
  game.Open("Hub/Spin");
  game.Picture("wheel_fresh");
  // Asking for the advertised spin while the free one is still there must not use up the free one.
  game.Find<Screen_Roulette>().Button_AdsSpin();
  EXPECT_TRUE(game.CanPress("RouletteScreen/Free"));
  EXPECT_TRUE(GameData::GetDailyAds().HasKey("Roulette"));
  for (const char* button : {"RouletteScreen/Free", "RouletteScreen/Paid", "RouletteScreen/Paid"}) {
    game.Tap(button);
    game.Wait(2);
    // Two seconds in, the wheel is still turning: another paid spin, the screen's own button and
    // the device's back must all be ignored. An accepted tap on Paid would cost ten more gems than
    // the 20 subtracted below.
    game.Tap("RouletteScreen/Paid");
    game.Tap("RouletteScreen/Back");
    game.Back();
    ASSERT_TRUE(game.IsShown("RouletteScreen"));
    game.Picture("wheel_spinning");
    game.Wait(3);
    game.Collect();
    // Read after the wheel has stopped, since the segments move with it.
    expected += PrizeUnderThePointer(game);
  }
  expected.gems -= 20;
  EXPECT_EQ(Wealth::Stored(), expected);
  EXPECT_EQ(GameData::GetDailyQuestValues().GetOr("GemsSpent"), 20);
  EXPECT_FALSE(game.IsShown("Hub/Spin/Badge"));
  EXPECT_FALSE(game.CanPress("RouletteScreen/Free"));
  // Twelve hours from noon reach the next day, which brings a new free spin.
  game.Skip(12);
  EXPECT_TRUE(game.CanPress("RouletteScreen/Free"));
}

TEST(Roulette, AnInterruptedSpinIsGrantedOnce) {
  const std::function<void(RewardsGame&)> interruptions[] = {
      [](RewardsGame& game) { game.Tap("TabBar/Shop"); },
      [](RewardsGame& game) { game.Tap("StatusBar/Coins"); },
      [](RewardsGame& game) { game.Reopen(); },
      [](RewardsGame& game) {
        // Leaving for a battle unloads the menu, and the test waits for that before it restarts
        // the game.
        ScreensReferenceManager::GetScreenMainMenu()->StartBattle();
        game.Until("the run", [] { return !Scenes::IsLoaded(kMenuScene); });
        game.Reopen();
      },
  };
  // The 40 gems pay for exactly four spins, one for each interruption. An experience prize keeps
  // the payout apart from the price.
  RewardsGame game(40, {{"data/RouletteSettings", R"("Rewards": [{"Type": "Exp", "Amount": 7}])"}});
  Wealth expected = Wealth::Stored();
  for (const auto& interrupt : interruptions) {
    game.Open("Hub/Spin");
    game.Tap("RouletteScreen/Paid");
    game.Wait(1);
    interrupt(game);
    game.Wait(0.5);
    EXPECT_TRUE(game.IsShown("RewardPopup")) << "the prize is granted where the player sees it";
    expected.gems -= 10;
    expected.exp += 7;
    // The prize is already stored while its popup still waits to be closed.
    EXPECT_EQ(Wealth::Stored(), expected);
    // Longer than the spin would have lasted, and followed by a restart, so that a late second
    // grant would be seen.
    game.Wait(5);
    game.Reopen();
    EXPECT_EQ(Wealth::Stored(), expected);
  }
}

TEST(Roulette, APriceOutOfReachIsRefusedOrLeadsToTheGems) {
  for (const bool sellsGems : {false, true}) {
    // Four gems against a price of 10 leave 6 missing, the number in the message below.
    RewardsGame game(4, {{"scenes/menu/CoinShop", fmt::format(R"("Screen_Shop": {{"_allowGems": {}}})", sellsGems)}});
    game.Open("Hub/Spin");
    game.Open("RouletteScreen/Paid");
    EXPECT_EQ(Gems(), 4);
    if (!sellsGems) game.Picture("wheel_out_of_reach");
    ASSERT_EQ(game.IsShown("ApprovedActionPopup"), sellsGems);
    if (!sellsGems) continue;
    EXPECT_TRUE(game.TextOf("ApprovedActionPopup/Message").starts_with("You are missing 6<"));
    game.Open("ApprovedActionPopup/OK");
    EXPECT_TRUE(game.IsShown("CoinShop/GemsPage"));
    // Position 1 is the far end of the pages, where the gems are.
    EXPECT_NEAR(game.Find<engine::ScrollView>("CoinShop/Pages").NormalizedPosition(), 1, 0.001);
  }
}

}  // namespace
