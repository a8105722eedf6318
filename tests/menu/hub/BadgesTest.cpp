/*
 * Checks the hub's badges, the vault's timer and the coin balance as a way into the shop. Each
 * test starts the game on the hub, changes the save or taps a control, and then reads by scene
 * path what is shown. The price and time cases reuse one running game, so a badge has to follow
 * its value in both directions and not just start out right.
 */
#include "HubFixture.h"
#include "engine/ui/Ui.h"
#include "foundation/helpers/DateHelpers.h"
#include "menu/hub/Popup_LevelUp.h"
#include "progress/skills/SkillTreeManager.h"

namespace {

using namespace menu;
using namespace support;

TEST(HubBadges, ATabsDotShowsFromTheExactPriceUnlessTheTabIsLocked) {
  for (const bool isTreeOpen : {false, true}) {
    HubGame game([&] { ReachStage(isTreeOpen ? 12 : 0); });
    const int skillPrice = SkillTreeManager::Instance()->GetCurrentSkillTreeUpgrade().Price;
    // One short, exact, one short again: 79 coins give no badge, 80 give one, and 79 must take it
    // away. The last round catches a badge that turns on but never off.
    for (const int missing : {1, 0, 1}) {
      GameData::Currency_Coins()->SetValue(80 - missing);
      GameData::Currency_Gems()->SetValue(skillPrice - missing);
      EXPECT_EQ(game.IsShown("TabBar/Weapons/Badge"), missing == 0);
      EXPECT_EQ(game.IsShown("TabBar/Skills/Badge"), missing == 0 && isTreeOpen);
    }
  }
}

TEST(HubBadges, TheVaultsButtonCountsUpToFull) {
  HubGame game([] {
    ReachStage(24);
    GameData::Currency_Coins()->SetValue(9999);
    GameData::Currency_Gems()->SetValue(340);
  });
  const struct {
    double seconds;
    const char* timer;
    bool canClaim, isFull;
  } cases[] = {{20, "", false, false},
               {65, "00:01:05", false, false},
               {3725, "01:02:05", true, false},
               {100'000, "", false, true}};
  for (const auto& [seconds, timer, canClaim, isFull] : cases) {
    // The last claim is moved back and the clock left alone. 3725 seconds are 1 hour, 2 minutes
    // and 5 seconds, hence "01:02:05" in the table.
    GameData::SetTimeVault_LastClaim(DateHelpers::Now() - TimeSpan::FromSeconds(seconds));
    game.Run(0.3);
    EXPECT_EQ(game.Find<Text>("Hub/Vault/Timer").Value(), timer);
    EXPECT_EQ(game.IsShown("Hub/Vault/Badge"), canClaim) << seconds;
    EXPECT_EQ(game.IsShown("Hub/Vault/Full"), isFull) << seconds;
    if (canClaim || isFull) game.Picture(isFull ? "hub_vault_full" : "hub_vault_filling");
  }
}

TEST(HubStatusBar, ABalanceLeadsToTheShopFromAnywhereButALevelUp) {
  HubGame game;
  game.Find<Popup_LevelUp>().Show(2);
  game.Tap("StatusBar/Coins");
  // The level-up popup is open, so the balance under it must not lead away from it.
  EXPECT_FALSE(game.IsShown("CoinShop"));
  Dismiss(game, "LevelUpPopup");

  const auto& coins = game.Find<RectTransform>("StatusBar/Coins");
  const float onTheHub = coins.ScreenCenter().x;
  game.Tap("TabBar/Weapons");
  game.Tap("StatusBar/Coins");
  EXPECT_TRUE(game.IsShown("CoinShop"));
  EXPECT_FALSE(game.IsShown("WeaponsScreen"));
  // The balance stands farther right on the shop's page than on the hub. The same reference is
  // read before, during and after, and the last reading must equal the first exactly.
  EXPECT_GT(coins.ScreenCenter().x, onTheHub);
  game.Tap("TabBar/Play");
  EXPECT_FALSE(game.IsShown("CoinShop"));
  EXPECT_EQ(coins.ScreenCenter().x, onTheHub);
}

}  // namespace
