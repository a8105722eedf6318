/*
 * Drives the coin shop and the free daily coins through the running game: it taps cards and popups
 * by path, then checks what is shown against what has been stored. Each test builds its own game
 * with a chosen number of gems, and some override scene or stage data. Balances are read back
 * through Wealth, with coins first and gems second, and through the daily quest counters. The page
 * strip is checked by its normalized position, where 0 is the coins page and 1 the gems page.
 */
#include "../rewards/RewardsFixture.h"
#include "engine/ui/ScrollView.h"
#include "menu/shop/DailyFeatures.h"
#include "menu/shop/DailyRewards.h"
#include "menu/shop/Screen_Shop.h"
#include "menu/shop/ShopProducts.h"

namespace {

using namespace menu;
using namespace support;

// Ordered so that the third chest comes last; the loop over prices out of reach stops there with
// its popup still open.
constexpr const char* kProducts[] = {
    "products.coins.pack1", "products.coins.pack2",  "products.coins.pack3",  "products.coins.pack4",
    "products.coins.pack5", "products.chests.pack1", "products.chests.pack2", "products.chests.pack3",
};

/// A card's path in the coin shop: "Pack3" or "Chest2".
std::string CardOf(std::string_view product) {
  // The number is the last character, so a product needs a one-digit pack: "products.coins.pack3"
  // gives "CoinShop/Pack3/Buy" and "products.chests.pack2" gives "CoinShop/Chest2/Buy".
  const std::string_view number = product.substr(product.size() - 1);
  return fmt::format("CoinShop/{}{}/Buy", product.find("chests") == std::string_view::npos ? "Pack" : "Chest", number);
}

TEST(CoinShop, APackIsPaidForOnlyWhenConfirmedAndStillInReach) {
  RewardsGame game(120);
  game.Open("StatusBar/Coins");
  game.Picture("coin_shop");
  // An unknown product must be ignored, opening neither the confirmation nor the offer of gems.
  game.Find<Screen_Shop>().HandleBuy("products.none");
  EXPECT_FALSE(game.IsShown("PaidActionPopup") || game.IsShown("ApprovedActionPopup"));

  game.Open("CoinShop/Pack3/Buy");
  EXPECT_EQ(game.TextOf("PaidActionPopup/Header/Title"), "Buy Coins");
  EXPECT_EQ(game.TextOf("PaidActionPopup/Message"), "Are you sure you want to buy 12K Coins?");
  game.Picture("coin_shop_confirmation");
  // The pack costs 120, so the balance drops one short while the confirmation is open. The tap
  // must check the balance again and leave 119 gems and no coins.
  GameData::Currency_Gems()->SetValue(119);
  game.Tap("PaidActionPopup/Gems");
  EXPECT_EQ(Wealth::Stored(), (Wealth{0, 119}));

  GameData::Currency_Gems()->SetValue(120);
  game.Step();
  game.Open("CoinShop/Pack3/Buy");
  game.Tap("PaidActionPopup/Gems");
  EXPECT_EQ(Wealth::Stored(), (Wealth{12000, 0}));
  EXPECT_EQ(GameData::GetDailyQuestValues().GetOr("GemsSpent"), 120);
  EXPECT_EQ(GameData::GetDailyQuestValues().GetOr("CoinsEarned"), 12000);
}

TEST(CoinShop, APriceOutOfReachAsksForGemsAndTheAnswerGlidesToTheirPage) {
  // Less than the price of any product in the list, so each card leads to the missing-gems popup,
  // with the price minus 11 in its message.
  constexpr int kGems = 11;
  RewardsGame game(kGems);
  ScrollView& strip = game.Find<ScrollView>("CoinShop/Pages");
  game.Open("StatusBar/Gems");
  EXPECT_NEAR(strip.NormalizedPosition(), 1, 0.001) << "the gem's + leads to the gems page";
  game.Picture("coin_shop_gems_page");
  game.Open("CoinShop/Kinds/Coins");
  for (const char* product : kProducts) {
    SCOPED_TRACE(product);
    game.Open(CardOf(product));
    ASSERT_TRUE(game.IsShown("ApprovedActionPopup"));
    EXPECT_FALSE(game.IsShown("PaidActionPopup"));
    EXPECT_EQ(game.TextOf("ApprovedActionPopup/Header/Title"), "Not Enough Gems");
    EXPECT_EQ(game.TextOf("ApprovedActionPopup/Message"),
              fmt::format("You are missing {}<sprite name=\"SpriteSheet_Gem\">, get some more!",
                          ShopProduct::Find(product)->Gems - kGems));
    // Leaves the last popup open for the tap on OK below. The string_view makes this a comparison
    // of text; two plain char pointers would be compared by address.
    if (product == std::string_view("products.chests.pack3")) break;
    game.Back();
    game.Wait(0.4);
  }
  game.Picture("coin_shop_not_enough_gems");
  game.Tap("ApprovedActionPopup/OK");
  game.Wait(0.1);
  // After 0.1 seconds the strip must be between the pages, which rules out a jump, and 0.4 seconds
  // later it must have arrived.
  EXPECT_GT(strip.NormalizedPosition(), 0.05) << "it glides";
  EXPECT_LT(strip.NormalizedPosition(), 0.95);
  game.Wait(0.4);
  EXPECT_NEAR(strip.NormalizedPosition(), 1, 0.001);
  EXPECT_EQ(Wealth::Stored(), (Wealth{0, kGems}));
  EXPECT_EQ(GameData::GetDailyQuestValues().GetOr("GemsSpent"), 0);
}

TEST(CoinShop, AChestIsBoughtAtAPressAndItsContentsAreSavedWithThePrice) {
  int lastCoins = 0;
  int lastExperience = 0;
  for (const char* product : {"products.chests.pack1", "products.chests.pack2", "products.chests.pack3"}) {
    SCOPED_TRACE(product);
    const ShopProduct& chest = *ShopProduct::Find(product);
    // The purse holds the chest's price plus 5 gems, so 5 gems remain and the contents are added
    // on top.
    Wealth expected{0, 5};
    for (const RewardData& reward : chest.Contents()) expected += reward;
    // The previous chest's totals start at 0, so the first chest too must hold some coins and
    // experience, and each later one strictly more.
    EXPECT_GT(expected.coins, lastCoins) << "a dearer chest holds more";
    EXPECT_GT(expected.exp, lastExperience);
    lastCoins = expected.coins;
    lastExperience = expected.exp;

    // Declared outside the block so that the copied files outlive the first game, which must be
    // gone before the second one starts on the same static GameData.
    decltype(platform::HeadlessPlatform::storage.files) files;
    {
      RewardsGame game(chest.Gems + 5);
      game.Open("StatusBar/Coins");
      game.Tap(CardOf(product));
      // Checked with no wait after the tap: price and contents must both be stored before the
      // reward popup appears, or a kill in between would lose one of them.
      EXPECT_EQ(Wealth::Stored(), expected) << "in the frame of the press";
      EXPECT_FALSE(game.IsShown("PaidActionPopup"));
      game.Wait(1.2);
      EXPECT_TRUE(game.IsShown("RewardPopup"));
      if (chest.Gems == 64) game.Picture("coin_shop_chest_reward");
      // Copied while the game is still running, so nothing written during its shutdown can get
      // into the copy.
      files = game.device.storage.files;
    }
    // Killed: started again from what was on the disk, with no chance to save on the way out.
    Game killed({.prepareDevice = [&files](auto& device) { device.storage.files = files; }});
    EXPECT_EQ(Wealth::Stored(), expected);
    EXPECT_EQ(GameData::GetDailyQuestValues().GetOr("GemsSpent"), chest.Gems);
  }
}

TEST(CoinShop, WithoutGemsForSaleTheirPageAndLabelAreHiddenAndAPriceOutOfReachDoesNothing) {
  RewardsGame game(11, {{"scenes/menu/CoinShop", R"("Screen_Shop": {"_allowGems": false})"}});
  Screen_Shop& shop = game.Find<Screen_Shop>();
  ScrollView& strip = game.Find<ScrollView>("CoinShop/Pages");
  // With gems not for sale, even the gem's own + lands on the coins page, at position 0.
  game.Open("StatusBar/Gems");
  EXPECT_TRUE(game.IsShown("CoinShop/Kinds"));
  EXPECT_TRUE(game.IsShown("CoinShop/Kinds/Coins/Label"));
  EXPECT_FALSE(game.IsShown("CoinShop/Kinds/Gems/Label"));
  EXPECT_FALSE(game.IsShown("CoinShop/GemsPage"));
  EXPECT_NEAR(strip.NormalizedPosition(), 0, 0.001);
  // Calls the handler directly, so the result doesn't depend on which cards can be tapped. With 11
  // gems no product is in reach.
  for (const char* product : kProducts) shop.HandleBuy(product);
  game.Step();
  EXPECT_FALSE(game.IsShown("ApprovedActionPopup") || game.IsShown("PaidActionPopup") || game.IsShown("RewardPopup"));
  EXPECT_EQ(Wealth::Stored(), (Wealth{0, 11}));
}

TEST(CoinShop, TheStripGlidesAndSnapsBetweenItsPages) {
  RewardsGame game(100);
  Screen_Shop& shop = game.Find<Screen_Shop>();
  ScrollView& strip = game.Find<ScrollView>("CoinShop/Pages");
  game.Open("StatusBar/Coins");
  game.Open("CoinShop/Pack5/Buy");
  // Pack5 costs 490, so 100 gems leave 390 missing. The "<" that opens the sprite tag ends the
  // number, so 3900 would not match.
  EXPECT_TRUE(game.TextOf("ApprovedActionPopup/Message").starts_with("You are missing 390<"));
  game.Open("ApprovedActionPopup/OK");
  EXPECT_NEAR(strip.NormalizedPosition(), 1, 0.001);

  // Pairs of drop position and resting place. The strip settles on the nearest stop: 0.5 is 0.22
  // away from 0.28 but 0.5 away from 1, so it goes back to 0.28.
  for (const auto& drop : {std::pair{0.05f, 0.f}, {0.5f, 0.28f}, {0.8f, 1.f}}) {
    strip.SetNormalizedPosition(drop.first);
    strip.DragEnded();
    game.Wait(0.4);
    EXPECT_NEAR(strip.NormalizedPosition(), drop.second, 0.001);
  }
  shop.Hide();
  // The strip was left at 1 by the last drop. Showing the shop with a focus must place it at once,
  // as no time passes before the check.
  shop.Show({ShopSettings::FocusTarget::Coins});
  EXPECT_NEAR(strip.NormalizedPosition(), 0, 0.001);
}

TEST(FreeCoins, TwoFinishedVideosADayPayAndANewDayShowsItsOwnCount) {
  RewardsGame game(60);
  const int amount = CalculateRewardAmountBasedOnCurrentStage(1);
  game.Open("TabBar/Shop");
  game.Picture("shop_fresh");
  game.Tap("ShopScreen/Watch");
  // A skipped video pays nothing and uses nothing up, so the count stays at 2/2.
  game.SkipVideo();
  EXPECT_EQ(game.TextOf("ShopScreen/Limit"), "Limited Daily 2/2");
  for (int video = 0; video < 2; ++video) {
    game.Tap("ShopScreen/Watch");
    game.WatchVideo();
    Dismiss(game, "ShopRewardPopup", "shop_free_coins");
  }
  // The third tap of the day must not start a video, and the coins stay at two payments.
  game.Tap("ShopScreen/Watch");
  EXPECT_FALSE(game.IsVideoShowing());
  EXPECT_EQ(Coins(), 2 * amount);
  EXPECT_EQ(game.TextOf("ShopScreen/Limit"), "Limited Daily 0/2");
  game.Picture("shop_used_up");

  game.Tap("TabBar/Play");
  // Twelve hours are enough here to reach the next day. The tab is left first and opened again, so
  // the label is read afresh.
  game.Skip(12);
  game.Tap("TabBar/Shop");
  EXPECT_EQ(game.TextOf("ShopScreen/Limit"), "Limited Daily 2/2");
}

TEST(FreeCoins, TheAmountRoundsToEvenAndIsAtLeastOne) {
  RewardsGame game(0, {{"data/StagesMetaDataList", R"("_stagesMetaData": [{}, {}, {"MoneyReward": 25}])"}});
  // The stage pays 25. Halves go to the even neighbour: 0.5 gives 12.5 and so 12, 0.1 gives 2.5
  // and so 2. 0.02 gives 0.5, which would round to 0 and is raised to 1.
  for (const auto& c : {std::pair{1.f, 25}, {0.5f, 12}, {0.1f, 2}, {0.02f, 1}}) {
    EXPECT_EQ(CalculateRewardAmountBasedOnCurrentStage(c.first), c.second);
  }
}

TEST(FreeCoins, AUseUnderAClockSetBackDoesNotRenewTheDay) {
  RewardsGame game;
  int uses = 0;
  // The skips add up, so the uses fall on a day, the day before it, and the first day again. If
  // setting the clock back renewed the limit of 2, all three uses would run.
  for (const int hours : {0, -24, 24}) {
    game.Skip(hours);
    DailyFeatures::UseFeature("Gift", 2, [&] { ++uses; });
  }
  EXPECT_EQ(uses, 2);
}

}  // namespace
