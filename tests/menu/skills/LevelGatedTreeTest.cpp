/*
 * Tests the skill tree in which skills cost coins, levels cost gems, and both are bought from the
 * bottom up within the player's level. The fixture enters the menu with an empty purse, and each
 * test then sets coins, gems, player level or bought keys through the static GameData. Changes
 * made that way are followed by another Show before the tree is checked for them, except for
 * coins, which the tree picks up while open.
 */
#include "engine/core/Display.h"
#include "menu/skills/Screen_SkillTree.h"
#include "progress/gamedata/GameData.h"
#include "support/Game.h"

namespace {

using namespace menu;

class LevelGatedTree : public testing::Test {
 protected:
  LevelGatedTree() {
    game.EnterMenu();
    Coins().SetValue(0);
    GameData::Currency_Gems()->SetValue(0);
  }

  static Currency& Coins() { return *GameData::Currency_Coins(); }
  static std::vector<std::string> Bought() { return GameData::GetSkillTreeSkills().GetKeys(); }

  Screen_SkillTree& Tree() { return game.Find<Screen_SkillTree>(); }
  /// The items of "Skills" or "Levels", from the bottom.
  std::vector<Button*> Items(const std::string& chain) {
    return game.Find("TalentScreen/" + chain).GetAllInChildren<Button>();
  }
  // Leaves the info popup of the tapped item open, so a test can tap Buy straight after it. A
  // popup left from an earlier call is closed first, since it could take the tap. An index past
  // the end throws from at().
  bool Offers(const std::string& chain, int index) {
    if (game.IsShown("InfoPopupContent")) game.Back();
    game.Tap(*Items(chain).at(index));
    return game.IsShown("InfoPopup_Button_Buy");
  }
  float Fill(const std::string& chain) { return game.Find<Image>("TalentScreen/" + chain + "/Fill").FillAmount(); }
  void Picture(std::string_view name) {
    game.Run(0.5);
    game.Picture(name);
  }

  support::Game game;
};

TEST_F(LevelGatedTree, SkillsAreBoughtInOrderAsFarAsThePlayersLevel) {
  Tree().Show();
  EXPECT_EQ(Count(Items("Levels")), 11);
  EXPECT_FALSE(Tree().CanLevel());
  Picture("talents_fresh");
  EXPECT_FALSE(Offers("Skills", 1));
  // An item is offered on order and level alone; with no coins the Buy button is there, but
  // tapping it stores nothing.
  ASSERT_TRUE(Offers("Skills", 0));
  game.Tap("InfoPopup_Button_Buy");
  EXPECT_TRUE(Bought().empty());

  Coins().SetValue(1000);
  EXPECT_TRUE(Tree().CanLevel());
  game.Tap("InfoPopup_Button_Buy");
  ASSERT_TRUE(Offers("Skills", 1));
  game.Tap("InfoPopup_Button_Buy");
  EXPECT_EQ(Coins().GetStoredValue(), 1000 - 100 - 120);
  // Skill 1 is refused because it is already bought, and skill 2 because the player's level
  // doesn't reach it yet.
  EXPECT_FALSE(Offers("Skills", 1));
  EXPECT_FALSE(Offers("Skills", 2));
  EXPECT_FALSE(Tree().CanLevel());

  GameData::SetPlayer_Level(2);
  GameData::Currency_Gems()->SetValue(12);
  Tree().Show();
  EXPECT_FALSE(Offers("Levels", 1));
  ASSERT_TRUE(Offers("Levels", 0));
  game.Tap("InfoPopup_Button_Buy");
  EXPECT_EQ(GameData::Currency_Gems()->GetStoredValue(), 2);
  // The keys come back in the order of purchase: the two skills of level 0, then the level itself,
  // which took 10 of the 12 gems.
  EXPECT_EQ(Bought(), (std::vector<std::string>{"0_0", "0_1", "0"}));
  EXPECT_TRUE(Offers("Skills", 2));
  EXPECT_FLOAT_EQ(Fill("Skills"), (180 * 2 + 50) / (90 + 230.f * Count(Items("Skills"))));
  Picture("talents_popup");
}

TEST_F(LevelGatedTree, ATouchBesideThePopupGoesToAnotherItemOrClosesIt) {
  Tree().Show();
  Offers("Skills", 1);
  // Presses a point on the screen, given as a fraction of its size, so whatever lies on top there
  // gets the touch, as with a real finger.
  const auto touch = [&](const Component& target) {
    game.Press(RectTransform::Of(target.Owner()).ScreenCenter() / Vec2(Display::Width(), Display::Height()));
    game.Lift();
    game.Run(0.3);
  };
  touch(*Items("Skills")[0]);
  EXPECT_EQ(game.TextOf("InfoPopupContent/Stat"), "Attack");
  touch(game.Find<Text>("InfoPopupContent/Stat"));
  EXPECT_TRUE(game.IsShown("InfoPopupContent"));
  touch(game.Find<Text>("TalentScreen/Title"));
  EXPECT_FALSE(game.IsShown("InfoPopupContent"));
  // Back closes an open popup before the screen, so one Back closing the tree also shows that no
  // popup was left.
  game.Back();
  EXPECT_FALSE(Tree().IsOpen());
}

TEST_F(LevelGatedTree, ItOpensOnTheNextPurchaseOrAtTheTop) {
  GameData::SetPlayer_Level(6);
  const auto levels = Tree().GenerateLevelsList();
  // Writes the keys of the first levels and their skills straight into the save, without paying,
  // then shows the tree again so that it scrolls and fills anew.
  const auto buyUpTo = [&](int end) {
    for (int i = 0; i < end; ++i) {
      GameData::GetSkillTreeSkills().Set(SkillTreeSettings::LevelKey(i), true);
      for (int j = 0; j < Count(levels[i].Skills); ++j)
        GameData::GetSkillTreeSkills().Set(SkillTreeSettings::SkillKey(i, j), true);
    }
    Tree().Show();
  };
  buyUpTo(5);
  Picture("talents");
  // Item 14 is the first skill after those of levels 0 to 4. Asking what lies at its centre proves
  // that it is in view and uncovered, not merely present in the list.
  GameObject& next = Items("Skills")[14]->Owner();
  EXPECT_EQ(InterfaceAt(RectTransform::Of(next).ScreenCenter()), &next);

  buyUpTo(Count(levels));
  EXPECT_EQ(Fill("Skills"), 1);
  EXPECT_EQ(Fill("Levels"), 1);
  EXPECT_FLOAT_EQ(game.Find<ScrollView>("TalentScreen/Tree").NormalizedPosition(), 1);
}

}  // namespace
