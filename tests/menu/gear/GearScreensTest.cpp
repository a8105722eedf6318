/*
 * Plays the gear and fuse screens as a player would and compares the listed pieces, the stored bag
 * and loadout, and the coins along the way. The fixture starts with no coins; `Own` and `Wear`
 * fill the store before a screen is shown. `TapEntry` then picks a piece by value from the fuse
 * screen if it is open, otherwise from the gear screen. Pieces are compared whole and in order, so
 * the expected lists also pin the sorting on screen and the order of storage.
 */
#include "menu/gear/GearPopups.h"
#include "menu/gear/Screen_Fuse.h"
#include "menu/gear/Screen_Gear.h"
#include "progress/gamedata/GameData.h"
#include "progress/gear/GearData.h"
#include "progress/gear/GearStore.h"
#include "support/Game.h"

namespace progress {
// GoogleTest finds this by argument-dependent lookup, so it has to sit in the namespace of
// `GearInfo`; failed comparisons then print the pieces as JSON.
void PrintTo(const GearInfo& piece, std::ostream* out) { *out << piece.ToJson(); }
}  // namespace progress

namespace {

using namespace menu;
using Pieces = std::vector<GearInfo>;

constexpr int kRingSlot = 4;

GearInfo Ruby(int quality = 0, int level = 1) { return {"gear.ring_ruby", quality, level}; }
GearInfo Star(int quality = 0, int level = 1) { return {"gear.ring_star", quality, level}; }
GearInfo Boots(int quality = 0, int level = 1) { return {"gear.boots_winged", quality, level}; }

class GearScreens : public testing::Test {
 protected:
  GearScreens() {
    game.EnterMenu();
    SetCoins(0);
  }

  static void Own(const Pieces& pieces) {
    for (const GearInfo& piece : pieces) GearStore::Add(piece);
  }
  static void Wear(const GearInfo& piece) {
    // A worn slot is addressed by the complement of its type index, which is negative even for 0:
    // the ring's 4 becomes -5. It cannot clash with an index counted from 0.
    GearStore::Write(~GearData::GetTypeIndex(ItemData::GetItem(piece.Id)->Type), piece);
  }
  static GearInfo WornRing() { return GearStore::ReadLoadout()[kRingSlot]; }
  static int Coins() { return GameData::Currency_Coins()->GetStoredValue(); }
  static void SetCoins(int coins) { GameData::Currency_Coins()->SetValue(coins); }

  Screen_Gear& Gear() { return game.Find<Screen_Gear>(); }
  Screen_Fuse& Fuse() { return game.Find<Screen_Fuse>(); }
  std::vector<GearSlotUI*> Entries() {
    return game.Find(Fuse().IsOpen() ? "FuseScreen/Items" : "GearScreen/Items").GetAllInChildren<GearSlotUI>();
  }
  /// The listed pieces; with a mark, only those that show it.
  Pieces Listed(std::string_view mark = {}) {
    Pieces pieces;
    for (const GearSlotUI* entry : Entries()) {
      if (mark.empty() || entry->Owner().Find(mark)->IsActiveSelf()) pieces.push_back(entry->GearInfo());
    }
    return pieces;
  }
  void TapEntry(const GearInfo& piece) {
    for (const GearSlotUI* entry : Entries()) {
      if (entry->GearInfo() == piece) return game.Tap(*entry);
    }
    FAIL() << piece.ToJson() << " is not listed";
  }
  void Picture(std::string_view name) {
    game.Run(0.5);
    game.Picture(name);
  }

  support::Game game;
};

TEST_F(GearScreens, TheBagIsSortedFilteredAndMarked) {
  Gear().Show({});
  EXPECT_TRUE(game.IsShown("GearScreen/Bag/Hint"));
  EXPECT_FALSE(Gear().CanLevel());
  Picture("gear_fresh");

  Wear(Star());
  Own({Ruby(), Ruby(0, 5), Boots()});
  Gear().Show({});
  EXPECT_TRUE(Gear().CanLevel());
  EXPECT_EQ(Listed(), (Pieces{Boots(), Ruby(0, 5), Ruby()}));
  // The boots alone are marked: their slot is empty, while the worn star holds the ring slot, and
  // a ring of the same quality at level 5 does not earn the mark.
  EXPECT_EQ(Listed("Alert"), Pieces{Boots()});
  game.Tap("GearScreen/Filters/Ring");
  EXPECT_EQ(Listed(), (Pieces{Ruby(0, 5), Ruby()}));
  EXPECT_NEAR(game.Find<RectTransform>("GearScreen/Marker").ScreenCenter().x,
              game.Find<RectTransform>("GearScreen/Filters/Ring").ScreenCenter().x, 0.1);
}

TEST_F(GearScreens, EquippingSwapsWithTheWornPieceAndChangesTheTotals) {
  Wear(Star());
  Own({Ruby(), Boots()});
  Gear().Show({});
  EXPECT_EQ(game.TextOf("GearScreen/Totals"), "6");
  TapEntry(Ruby());
  game.Tap("GearPopup/Equip");
  EXPECT_EQ(WornRing(), Ruby());
  EXPECT_EQ(GearStore::ReadBag(), (Pieces{Boots(), Star()}));
  EXPECT_NE(game.TextOf("GearScreen/Totals"), "8") << "it counts up";
  game.Run(0.5);
  EXPECT_EQ(game.TextOf("GearScreen/Totals"), "8");

  game.Tap("GearScreen/Ring/Piece");
  EXPECT_EQ(game.TextOf("GearPopup/Equip"), "Remove");
  game.Tap("GearPopup/Equip");
  game.Restart();
  EXPECT_TRUE(WornRing().IsEmpty());
  EXPECT_EQ(GearStore::ReadBag(), (Pieces{Boots(), Star(), Ruby()}));
}

TEST_F(GearScreens, LevelsAreBoughtAndRefundedToTheCoin) {
  Own({Boots(), Ruby(2)});
  SetCoins(200);
  Gear().Show({});
  TapEntry(Ruby(2));
  EXPECT_FALSE(game.IsShown("GearPopup/Downgrade"));
  game.Tap("GearPopup/LevelUp");
  EXPECT_EQ(game.TextOf("GearPopup/Price"), "150/60");
  EXPECT_EQ(game.TextOf("GearPopup/Attributes"), "34 <color=green>(+28)</color>");
  Picture("gear_popup");
  game.Tap("GearPopup/MaxLevel");
  game.Tap("GearPopup/LevelUp");
  // Three levels cost 50 + 60 + 72 = 182 of the 200 coins, which leaves 18 and the ruby at level
  // 4. Taking them back refunds the same 182.
  EXPECT_EQ(Coins(), 18);
  EXPECT_EQ(GearStore::ReadBag(), (Pieces{Boots(), Ruby(2, 4)}));
  EXPECT_EQ(GameData::GetDailyQuestValues().GetOr("LevelUpGear"), 3);

  game.Tap("GearPopup/Downgrade");
  EXPECT_EQ(game.TextOf("GearDowngradePopup/Refund"), "182");
  Picture("gear_downgrade");
  game.Tap("GearDowngradePopup/Confirm");
  EXPECT_EQ(Coins(), 200);
  EXPECT_EQ(GearStore::ReadBag(), (Pieces{Boots(), Ruby(2)}));
  // The coins are already stored, but the button may follow later, so the test waits for it.
  game.Until("the refund to make a level affordable",
             [&] { return game.Find<Button>("GearPopup/LevelUp").IsInteractable(); });

  for (const char* screen : {"RewardPopup", "GearPopup", "GearScreen"}) {
    EXPECT_TRUE(game.IsShown(screen)) << screen;
    game.Back();
    EXPECT_FALSE(game.IsShown(screen)) << screen;
  }
}

TEST_F(GearScreens, APopupSpringsInOnlyWithItsEffect) {
  auto& popup = game.Find<Popup_Gear_Information>();
  // A showing without the effect between two with it checks that neither kind leaves its scale
  // behind for the other.
  for (const bool withEffect : {true, false, true}) {
    popup.Show(Ruby(), *ItemData::GetItem(Ruby().Id), false, withEffect);
    game.Step();
    EXPECT_EQ(game.Find("GearPopup/Window").LocalScale().x < 1, withEffect);
    popup.Hide();
  }
}

TEST_F(GearScreens, AWornPieceStopsAtItsTopLevel) {
  Wear(Ruby(0, 8));
  SetCoins(5000);
  Gear().Show({});
  EXPECT_TRUE(game.IsShown("GearScreen/Ring/Piece/Alert"));
  game.Tap("GearScreen/Ring/Piece");
  game.Tap("GearPopup/MaxLevel");
  game.Tap("GearPopup/LevelUp");
  EXPECT_EQ(WornRing(), Ruby(0, 10));
  // Two levels, from 8 to 10, cost 179 + 214 = 393; the 4607 coins left show that the top level
  // stops it, not the purse.
  EXPECT_EQ(Coins(), 5000 - 179 - 214);
  EXPECT_EQ(game.TextOf("GearPopup/Price"), "MAX");
  EXPECT_FALSE(Gear().CanLevel());
  Picture("gear_popup_max");
}

TEST_F(GearScreens, FusingStoresTheResultAndRefundsThePartners) {
  Own({Star(0, 3), Boots(), Ruby(0, 5), Ruby(1), Ruby()});
  Fuse().Show({});
  // The three rings of quality 0 can fuse with each other; the boots and the ring of quality 1
  // have no partners.
  EXPECT_EQ(Listed("Alert"), (Pieces{Ruby(0, 5), Star(0, 3), Ruby()}));
  TapEntry(Ruby(0, 5));
  EXPECT_EQ(Listed(), (Pieces{Star(0, 3), Ruby(), Ruby(1), Boots()}));
  EXPECT_EQ(Listed("Disabled"), (Pieces{Ruby(1), Boots()}));
  // A disabled entry takes no place, so the ruby and the star go into second and third. Removing
  // the ruby moves the star up to second, and the fuse button stays hidden until a third piece is
  // back.
  TapEntry(Boots());
  TapEntry(Ruby());
  TapEntry(Star(0, 3));
  game.Tap("FuseScreen/Three/Second/Piece");
  EXPECT_EQ(game.Find<GearSlotUI>("FuseScreen/Three/Second/Piece").GearInfo(), Star(0, 3));
  EXPECT_FALSE(game.IsShown("FuseScreen/Fuse"));
  TapEntry(Ruby());
  game.Tap("FuseScreen/Fuse");

  // The result keeps the first piece's level 5, rises to quality 1 and goes to the end of the bag.
  // Of the two partners just the star had paid levels: 50 + 60 = 110 coins come back for its level
  // 3.
  EXPECT_EQ(GearStore::ReadBag(), (Pieces{Boots(), Ruby(1), Ruby(1, 5)}));
  EXPECT_EQ(Coins(), 110);
  EXPECT_FALSE(Fuse().CanFuse());
  Picture("fuse_reward");
}

TEST_F(GearScreens, AWornPieceIsFusedInItsSlotAndTheLastStarNeedsTheSameItem) {
  Wear(Ruby(5, 7));
  Own({Star(5), Ruby(5), Boots(15)});
  Fuse().Show({});
  EXPECT_EQ(Listed("Equipped"), Pieces{Ruby(5, 7)});
  TapEntry(Boots(15));
  EXPECT_EQ(Listed("Disabled"), Listed());
  game.Tap("FuseScreen/Placeholder/Piece");

  TapEntry(Ruby(5, 7));
  // At quality 5 two pieces are enough, but they must be the same item, so the star is refused.
  EXPECT_EQ(Listed("Disabled"), (Pieces{Star(5), Boots(15)}));
  TapEntry(Ruby(5));
  Picture("fuse_ready");
  game.Tap("FuseScreen/Fuse");
  EXPECT_EQ(WornRing(), Ruby(6, 7));
  EXPECT_EQ(GearStore::ReadBag(), (Pieces{Star(5), Boots(15)}));
  EXPECT_EQ(Coins(), 0);
}

TEST_F(GearScreens, PiecesThatCannotBeReadStayInTheSaveAndOffTheScreens) {
  const support::ExpectedLog unreadable("cannot be read");
  const support::ExpectedLog unknown("names no item");
  // Well-formed JSON with an id that no item has, while the "{oops" below is not JSON at all: both
  // kinds must survive.
  const std::string retired = GearInfo{"gear.retired", 3, 9}.ToJson();
  auto& bag = GameData::GetGearBag();
  bag.Add("{oops");
  Own({Ruby(3), Star(3)});
  GameData::GetGearLoadout().Set("Ring", retired);

  Gear().Show({});
  EXPECT_EQ(Count(Listed()), 2);
  TapEntry(Ruby(3));
  game.Tap("GearPopup/Equip");
  Fuse().Show({});
  TapEntry(Star(3));
  TapEntry(Ruby(3));
  game.Tap("FuseScreen/Fuse");
  // Equipping the ruby moves the retired piece to the end of the bag; fusing takes out the star
  // and the worn ruby and appends the new star.
  EXPECT_EQ(std::vector(bag.begin(), bag.end()), (std::vector<std::string>{"{oops", retired, Star(4).ToJson()}));

  game.Back();
  game.Tap("FuseScreen/Back");
  EXPECT_EQ(Listed(), Pieces{Star(4)});
  EXPECT_FALSE(game.IsShown("GearScreen/Ring/Piece"));
}

TEST_F(GearScreens, AFullBagScrollsToItsLastPiece) {
  int quality = 0;
  for (const ItemData* item : ItemData::GetFiles()) {
    // `quality` also counts the items, so the remainder keeps the qualities within 0 to 15. An
    // item also gets a copy at quality 1 and level 1, which the picks below rely on.
    Own({{item->Id, quality % 16, quality * 3 + 1}, {item->Id, 1, 1}, {item->Id, (quality + 7) % 16, 4}});
    ++quality;
  }
  for (const GearInfo& piece :
       Pieces{{"gear.helmet_horned", 15, 120}, {"gear.armor_plate", 8, 34}, Boots(4, 9), Ruby(2)})
    Wear(piece);
  SetCoins(1240);
  Gear().Show({});
  Picture("gear");
  game.Tap(*Entries().back());
  EXPECT_TRUE(game.IsShown("GearPopup"));

  Fuse().Show({});
  Picture("fuse");
  TapEntry(Star(1));
  TapEntry(Ruby(1));
  Picture("fuse_picking");
  EXPECT_NEAR(game.Find<Slider>("FuseScreen/Three/Bar").Value(), 0.67f, 0.005f);
}

}  // namespace
