/*
 * Tests the weapons tab: buying random cards for coins, the level-ups and rank-up popups that
 * follow, and the details popup of a weapon. WeaponsTab fills the save before the hub starts and
 * then opens the tab, so a test that needs later changes to the save makes them through the static
 * GameData or the weapon assets. Levels are stored from 0 and shown from 1. Purchases are measured
 * by the change in coins and in cards ever granted.
 */
#include "engine/core/Display.h"
#include "engine/scene/Assets.h"
#include "engine/ui/Ui.h"
#include "menu/hub/HubFixture.h"
#include "menu/weapons/AttackUpgradeDetailsPopup.h"
#include "menu/weapons/RandomCardBuyButton.h"
#include "menu/weapons/Screen_Abilities.h"
#include "progress/features/FeaturesSettings.h"

namespace {

using namespace menu;
using namespace support;

constexpr int kPrice = 80;
// The stored index of the last level, which the screen would count as 20.
constexpr int kLastLevel = 19;
/// The main shelf's counter promises more weapons than there are so far.
constexpr int kMainWeaponSlots = 6;

// The weapon must have an asset, as the pointer is dereferenced unchecked. The const reference
// still allows the level and cards to be set, since they live in the save.
const WeaponDataSO& Weapon(WeaponType type) { return *WeaponDataSO::NaiveGetWeaponData(type); }

/// Every card ever granted, spent or not.
int CardsOwned() {
  int cards = 0;
  for (const WeaponDataSO* weapon : WeaponDataSO::GetAllWeaponsData()) {
    cards += weapon->GetCurrentCardsAmount();
    // Adds back the cards spent on the levels already passed. With costs of 2 and 4, say, a weapon
    // at level 2 holding 3 cards counts 3 + 2 + 4 = 9, so a level-up during a purchase doesn't
    // hide the cards bought.
    for (int i = 0; i < weapon->GetCurrentLevel(); ++i) cards += weapon->UpgradeLevels()[i].CardsRequiredToLvlUp;
  }
  return cards;
}

/// A shelf's counter, as the table of features has it now.
template <std::size_t N>
std::string Unlocked(const std::array<WeaponType, N>& shelf, int slots) {
  const auto isOpen = [](WeaponType type) {
    const std::string id = fmt::format("weapon.{}", EnumName(type));
    // A weapon without a row in the table counts as open; one with a row is open when that feature
    // can be used.
    return !FeaturesSettings::FeatureExists(id) || FeaturesSettings::CanUseFeature(id);
  };
  return fmt::format("{}/{} UNLOCKED", std::count_if(shelf.begin(), shelf.end(), isOpen), slots);
}

// Covers the upgradeable weapons only. To leave one of them lower, set its level after this call.
void MaxOutAll() {
  for (const WeaponType type : WeaponDataSO::UPGRADEABLE_WEAPONS) Weapon(type).SetLevel(kLastLevel);
}

class WeaponsTab : public HubGame {
 public:
  explicit WeaponsTab(
      int coins, std::function<void()> prepareSave = [] {})
      : HubGame([=] {
          GameData::Currency_Coins()->SetValue(coins);
          prepareSave();
        }) {
    Tap("TabBar/Weapons");
    Run(0.5);
  }

  /// As "**---".
  std::string Stars(const std::string& weapon) const {
    std::string stars;
    for (const GameObject* star : Find("WeaponsScreen/" + weapon + "/Stars").Children()) {
      stars += star->Find("Filled")->Get<Image>()->IsEnabled() ? '*' : '-';
    }
    return stars;
  }
  // Presses without lifting, so the button stays held while the test runs on. The position is
  // given as a fraction of the display.
  void HoldBuy() { Press(Find<RectTransform>("WeaponsScreen/Buy").ScreenCenter() / Display::Size()); }
  // Joins the present value and what the next level adds: "18|+2" means 18 now and 2 more to come,
  // while "17|" means that the next level adds nothing.
  std::string Stat(const std::string& row) const {
    const std::string path = "WeaponDetailsPopup/" + row;
    return Find<Text>(path + "/Value").Value() + "|" + Find<Text>(path + "/Added").Value();
  }
};

TEST(WeaponCards, ASavedLevelPastTheTableCountsAsTheLast) {
  // The largest int stands for a save from a table with more levels; it must be read as 19 and not
  // used as an index.
  const WeaponsTab game(0, [] { Weapon(WeaponType::Basic).SetLevel(std::numeric_limits<int>::max()); });
  EXPECT_EQ(Weapon(WeaponType::Basic).GetCurrentLevel(), kLastLevel);
}

TEST(WeaponCards, AFreshSaveShowsWhatIsUnlockedAndWhatIsToCome) {
  WeaponsTab game(0);
  game.Picture("weapons_fresh");
  EXPECT_EQ(game.TextOf("MainShelf/Count"), Unlocked(WeaponDataSO::MAIN_WEAPONS, kMainWeaponSlots));
  const std::string sideAtFirst = Unlocked(WeaponDataSO::SIDE_WEAPONS, Count(WeaponDataSO::SIDE_WEAPONS));
  EXPECT_EQ(game.TextOf("SideShelf/Count"), sideAtFirst);
  EXPECT_EQ(game.TextOf("WeaponsScreen/Boomerang/Hint"), "Reach stage 2");
  EXPECT_EQ(game.TextOf("WeaponsScreen/Basic/Level"), "1");
  EXPECT_EQ(game.Stars("Basic"), "----");

  game.Back();
  // The stage is reached while the tab is closed, and opening it again must refresh both the
  // counter and the card.
  ReachStage(1);
  game.Tap("TabBar/Weapons");
  EXPECT_EQ(game.TextOf("SideShelf/Count"), Unlocked(WeaponDataSO::SIDE_WEAPONS, Count(WeaponDataSO::SIDE_WEAPONS)));
  EXPECT_NE(game.TextOf("SideShelf/Count"), sideAtFirst);
  EXPECT_TRUE(game.IsShown("WeaponsScreen/Boomerang/Unlocked"));
  EXPECT_EQ(game.Stars("Boomerang"), "----");
}

TEST(WeaponCards, EachPurchasePaysForOneToFiveCardsOfUnlockedWeaponsThatCanGrow) {
  constexpr int kPurchases = 200;
  // Exactly 200 purchases' worth of coins, so ending at 0 shows that each took 80. Rocket is
  // already at its last level and cannot be given cards.
  WeaponsTab game(kPurchases * kPrice, [] { Weapon(WeaponType::Rocket).SetLevel(kLastLevel); });
  const int cardsAtStart = CardsOwned();
  for (int i = 0; i < kPurchases; ++i) {
    const int before = CardsOwned();
    game.Find<RandomCardBuyButton>().Buy();
    ASSERT_GE(CardsOwned() - before, 1);
    ASSERT_LE(CardsOwned() - before, 5);
  }
  EXPECT_EQ(Coins(), 0);
  // 1 + 0.45 + 0.45 * 0.4 + ...
  EXPECT_NEAR((CardsOwned() - cardsAtStart) / double(kPurchases), 1.71, 0.2);
  // Boomerang is still locked at this stage, so the random choice must pass it over.
  EXPECT_EQ(Weapon(WeaponType::Boomerang).GetCurrentLevel(), 0);
}

TEST(WeaponCards, TheExactPriceBuysAndACoinLessDoesNot) {
  // 159 coins: the first purchase leaves 79, one short of the next. Adding a single coin must turn
  // the price white again and let the purchase through.
  WeaponsTab game(2 * kPrice - 1);
  const auto isPriceWhite = [&] { return game.Find<Text>("WeaponsScreen/Buy/Label").Color() == kWhite; };
  game.Tap("WeaponsScreen/Buy");
  const int cards = CardsOwned();
  EXPECT_GT(cards, 0);
  game.Tap("WeaponsScreen/Buy");
  EXPECT_EQ(CardsOwned(), cards);
  EXPECT_FALSE(isPriceWhite());

  GameData::Currency_Coins()->ChangeValue(1);
  EXPECT_TRUE(isPriceWhite());
  game.Tap("WeaponsScreen/Buy");
  EXPECT_EQ(Coins(), 0);
}

TEST(WeaponCards, AHeldButtonCannotSpendCoinsThatAreOnlyShown) {
  WeaponsTab game(kPrice);
  // The shown amount would pay for 100 purchases, but the stored 80 coins pay for one, however
  // long the button is held.
  GameData::Currency_Coins()->OverrideValue(100 * kPrice);
  game.HoldBuy();
  game.Run(3);
  EXPECT_EQ(Coins(), 0);
  EXPECT_GE(CardsOwned(), 1);
  EXPECT_LE(CardsOwned(), 5);
}

TEST(WeaponCards, WithEveryWeaponAtItsMaximumNothingIsSold) {
  WeaponsTab game(3 * kPrice, [] {
    MaxOutAll();
    // Must follow MaxOutAll, which would overwrite it. Basic is left one level below the last with
    // 99 cards, so that a single purchase, which grants at least one card, completes it.
    Weapon(WeaponType::Basic).SetLevel(kLastLevel - 1);
    Weapon(WeaponType::Basic).SetCardsAmount(99);
  });
  EXPECT_EQ(game.TextOf("WeaponsScreen/Buy"), "80");
  EXPECT_TRUE(game.IsShown("TabBar/Weapons/Badge"));
  game.Tap("WeaponsScreen/Buy");
  EXPECT_FALSE(game.IsShown("TabBar/Weapons/Badge"));
  Dismiss(game, "RankUpPopup");
  EXPECT_FALSE(game.IsShown("WeaponsScreen/Buy")) << "no price is shown for nothing";
  // Called directly, as the button is hidden by now. The coins must stay at 160 of the 240, with
  // just the one purchase paid.
  game.Find<RandomCardBuyButton>().Buy();
  EXPECT_EQ(Coins(), 2 * kPrice);
  EXPECT_TRUE(game.IsShown("WeaponsScreen/SoldOut"));
  EXPECT_EQ(game.Stars("Basic"), "*****");
  game.Run(0.5);
  game.Picture("weapons_maxed");
}

TEST(WeaponCards, ARankUpStopsAHeldPurchase) {
  WeaponsTab game(1000 * kPrice);
  game.HoldBuy();
  game.Until("a rank-up", [&] { return game.IsShown("RankUpPopup"); });
  const int coins = Coins();
  // Fewer than 995 prices left means at least six purchases, so the held button had been repeating
  // before the popup came.
  EXPECT_LT(coins, 995 * kPrice);
  // The button is still held during this second; without the stop, coins would go on falling.
  game.Run(1);
  EXPECT_EQ(Coins(), coins);
}

TEST(WeaponCards, RanksAreAnnouncedOneAtATimeInTheOrderReached) {
  WeaponsTab game(kPrice, [] {
    ReachStage(30);
    int level = 0;
    for (const WeaponType type : WeaponDataSO::SIDE_WEAPONS) {
      // Gives the side weapons levels 2, 4, 6 and so on, each with as many cards as its level, so
      // the last picture shows varied shelves.
      Weapon(type).SetLevel(level += 2);
      Weapon(type).SetCardsAmount(level);
    }
  });
  game.Back();
  // Enough for the eleventh level, past two milestones.
  WeaponDataSO::AddWeaponCards(WeaponType::Basic, 125);
  game.Tap("TabBar/Weapons");
  game.Until("the bar to catch up", [&] { return game.TextOf("WeaponsScreen/Basic/Level") == "11"; });
  EXPECT_EQ(game.Stars("Basic"), "*----");

  EXPECT_EQ(game.TextOf("RankUpPopup/Description"), "Fires faster");
  // Closing the first popup must bring up the second, which announces the later milestone.
  game.Back();
  EXPECT_EQ(game.TextOf("RankUpPopup/Description"), "Bullets pierce +1 enemy");
  Dismiss(game, "RankUpPopup", "weapons_rank_up");
  EXPECT_FALSE(game.IsShown("RankUpPopup"));
  game.Tap("WeaponsScreen/Buy");
  game.Run(0.35);
  game.Picture("weapons_buying");
}

TEST(WeaponDetails, ShowTheStoredLevelAndWhatTheNextAdds) {
  WeaponsTab game(0, [] {
    // Stored level 13 is the fourteenth, one short of the third milestone at 15, which is
    // therefore still locked.
    Weapon(WeaponType::Basic).SetLevel(13);
    Weapon(WeaponType::Rocket).SetLevel(4);
    Weapon(WeaponType::Kunai).SetLevel(kLastLevel);
  });
  game.Tap("WeaponsScreen/Basic");
  game.Run(0.6);
  game.Picture("weapon_details");
  EXPECT_EQ(game.Stat("Damage"), "17|");
  EXPECT_EQ(game.Stat("Reload"), "0.25|-0.03");
  EXPECT_EQ(game.Stat("Pierce"), "2|");
  EXPECT_FALSE(game.IsShown("WeaponDetailsPopup/Size"));
  EXPECT_EQ(game.TextOf("WeaponDetailsPopup/Third/Number"), "15");
  EXPECT_TRUE(game.IsShown("WeaponDetailsPopup/Third/Locked"));
  game.Back();

  // A rocket shows the damage and the size of its blast.
  game.Tap("WeaponsScreen/Rocket");
  EXPECT_EQ(game.Stat("Damage"), "18|+2");
  EXPECT_EQ(game.Stat("Size"), "1.05|");
  // Stored level 4 is shown as the fifth, enough for this weapon's first milestone.
  EXPECT_TRUE(game.IsShown("WeaponDetailsPopup/First/Unlocked"));
  game.Tap("WeaponDetailsPopup/Close");

  game.Tap("WeaponsScreen/Kunai");
  // At the last level there is no next one to compare with, so the added part must be empty.
  EXPECT_TRUE(game.Stat("Damage").ends_with('|'));
}

TEST(WeaponDetails, ARowWithoutAnAssetKeepsNothingOfTheLastWeapon) {
  WeaponsTab game(0);
  game.device.SetAsset("data/Odd.json", R"({"extends": "data/weapons/Sniper", "_metaWeaponTypeDmg": "Laser"})");
  // Basic has to be shown first, so that the rows hold values which the second weapon could
  // wrongly keep.
  game.Tap("WeaponsScreen/Basic");
  game.Find<AttackUpgradeDetailsPopup>().Show(*Assets::Find<WeaponDataSO>("data/Odd"));
  // No asset answers to "Laser", so the damage reads 0 with nothing added, in place of Basic's
  // number.
  EXPECT_EQ(game.Stat("Damage"), "0|");
  EXPECT_FALSE(game.IsShown("WeaponDetailsPopup/Third"));
}

TEST(WeaponCards, ReadingAnUnknownAbilityStoresZero) {
  HubGame game;
  EXPECT_EQ(Screen_Abilities::GetAbilityLevel("unknown"), 0);
  // The read has a side effect: it stores a 0 under the unknown name, so afterwards the key
  // exists.
  EXPECT_TRUE(GameData::GetAbilitiesLevels().ContainsKey("unknown"));
}

}  // namespace
