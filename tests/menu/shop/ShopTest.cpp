#include "../rewards/RewardsFixture.h"
#include "engine/ui/ScrollView.h"
#include "menu/shop/DailyFeatures.h"
#include "menu/shop/DailyRewards.h"
#include "menu/shop/Screen_Shop.h"

namespace {

using namespace menu;
using namespace support;

TEST(CoinShop, APackIsPaidForOnlyWhenConfirmedAndStillInReach) {
  RewardsGame game(120);
  game.Open("StatusBar/Gems");
  game.Picture("coin_shop");
  game.Tap("CoinShop/Pack4/Buy");
  for (const char* product : {"products.coins.pack4", "products.chests.pack1", "products.none"}) {
    game.Find<Screen_Shop>().HandleBuy(product);
  }
  EXPECT_FALSE(game.IsShown("PaidActionPopup") || game.IsShown("ApprovedActionPopup"));

  game.Open("CoinShop/Pack3/Buy");
  EXPECT_EQ(game.TextOf("PaidActionPopup/Header/Title"), "Buy Coins");
  EXPECT_EQ(game.TextOf("PaidActionPopup/Message"), "Are you sure you want to buy 12K Coins?");
  game.Picture("coin_shop_confirmation");
  GameData::Currency_Gems()->SetValue(119);
  game.Tap("PaidActionPopup/Gems");
  EXPECT_EQ(Wealth::Stored(), (Wealth{0, 119}));

  GameData::Currency_Gems()->SetValue(120);
  game.Step();
  game.Open("CoinShop/Pack3/Buy");
  game.Tap("PaidActionPopup/Gems");
  EXPECT_EQ(Wealth::Stored(), (Wealth{12000, 0}));
  EXPECT_EQ(GameData::GetDailyQuestValues().GetOr("GemsSpent"), 120);
}

TEST(CoinShop, WhereGemsAreSoldTheStripGlidesAndSnapsToTheirPage) {
  RewardsGame game(100, {{"scenes/menu/CoinShop", R"("Screen_Shop": {"_allowGems": true})"}});
  Screen_Shop& shop = game.Find<Screen_Shop>();
  ScrollView& strip = game.Find<ScrollView>("CoinShop/Pages");
  game.Open("StatusBar/Coins");
  game.Open("CoinShop/Pack5/Buy");
  EXPECT_TRUE(game.TextOf("ApprovedActionPopup/Message").starts_with("You are missing 390<"));
  game.Open("ApprovedActionPopup/OK");
  EXPECT_NEAR(strip.NormalizedPosition(), 1, 0.001);

  for (const auto& drop : {std::pair{0.05f, 0.f}, {0.5f, 0.28f}, {0.8f, 1.f}}) {
    strip.SetNormalizedPosition(drop.first);
    strip.DragEnded();
    game.Wait(0.4);
    EXPECT_NEAR(strip.NormalizedPosition(), drop.second, 0.001);
  }
  shop.Hide();
  shop.Show({ShopSettings::FocusTarget::Coins});
  EXPECT_NEAR(strip.NormalizedPosition(), 0, 0.001);
}

TEST(FreeCoins, TwoFinishedVideosADayPayAndANewDayShowsItsOwnCount) {
  RewardsGame game(60);
  const int amount = CalculateRewardAmountBasedOnCurrentStage(1);
  game.Open("TabBar/Shop");
  game.Picture("shop_fresh");
  game.Tap("ShopScreen/Watch");
  game.SkipVideo();
  EXPECT_EQ(game.TextOf("ShopScreen/Limit"), "Limited Daily 2/2");
  for (int video = 0; video < 2; ++video) {
    game.Tap("ShopScreen/Watch");
    game.WatchVideo();
    Dismiss(game, "ShopRewardPopup", "shop_free_coins");
  }
  game.Tap("ShopScreen/Watch");
  EXPECT_FALSE(game.IsVideoShowing());
  EXPECT_EQ(Coins(), 2 * amount);
  EXPECT_EQ(game.TextOf("ShopScreen/Limit"), "Limited Daily 0/2");
  game.Picture("shop_used_up");

  game.Tap("TabBar/Play");
  game.Skip(12);
  game.Tap("TabBar/Shop");
  EXPECT_EQ(game.TextOf("ShopScreen/Limit"), "Limited Daily 2/2");
}

TEST(FreeCoins, TheAmountRoundsToEvenAndIsAtLeastOne) {
  RewardsGame game(0, {{"data/StagesMetaDataList", R"("_stagesMetaData": [{}, {}, {"MoneyReward": 25}])"}});
  for (const auto& c : {std::pair{1.f, 25}, {0.5f, 12}, {0.1f, 2}, {0.02f, 1}}) {
    EXPECT_EQ(CalculateRewardAmountBasedOnCurrentStage(c.first), c.second);
  }
}

TEST(FreeCoins, AUseUnderAClockSetBackDoesNotRenewTheDay) {
  RewardsGame game;
  int uses = 0;
  for (const int hours : {0, -24, 24}) {
    game.Skip(hours);
    DailyFeatures::UseFeature("Gift", 2, [&] { ++uses; });
  }
  EXPECT_EQ(uses, 2);
}

}  // namespace
