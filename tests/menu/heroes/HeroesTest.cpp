/*
 * Picks heroes on the heroes screen of a game started at a chosen stage, and checks the mark, the
 * stored choice and the lock that a stage opens.
 */
#include "engine/ui/Button.h"
#include "menu/hub/HubFixture.h"

namespace {

using namespace progress;
using namespace support;

bool IsMarked(const Game& game, const std::string& hero) { return game.IsShown("HeroesScreen/" + hero + "/Selected"); }
bool CanSelect(const Game& game) { return game.Find<Button>("HeroPopup/Select").IsInteractable(); }

TEST(Heroes, AChosenHeroIsMarkedAndKept) {
  HubGame game([] { ReachStage(5); });
  game.Tap("TabBar/Heroes");
  game.Run(0.5);
  game.Picture("heroes_fresh");
  EXPECT_TRUE(IsMarked(game, "Square"));
  game.Tap("HeroesScreen/Square/Unlocked");
  // The marked hero is the one in use, so its card offers no selection.
  EXPECT_FALSE(CanSelect(game));
  game.Tap("HeroPopup/Close");

  game.Tap("HeroesScreen/Diamond/Unlocked");
  game.Run(0.6);
  game.Picture("hero_card");
  EXPECT_EQ(game.TextOf("HeroPopup/Main/Name"), "Shards");
  EXPECT_EQ(game.TextOf("HeroPopup/Super/Name"), "Prism Beam");
  game.Tap("HeroPopup/Select");
  EXPECT_FALSE(CanSelect(game));
  game.Back();
  EXPECT_TRUE(IsMarked(game, "Diamond"));
  EXPECT_FALSE(IsMarked(game, "Square"));

  game.Restart();
  // 30 is what choosing Diamond stores; reading it after a restart shows that the choice was
  // saved.
  EXPECT_EQ(GameData::Player_Character(), 30);
}

TEST(Heroes, ALockedHeroOpensOnlyOnceItsStageIsReached) {
  HubGame game([] { ReachStage(12); });
  game.Tap("TabBar/Heroes");
  game.Run(0.5);
  EXPECT_EQ(game.TextOf("HeroesScreen/Triangle/Hint"), "Reach stage 14");
  game.Press({0.25f, 0.3f});
  game.Lift();
  EXPECT_FALSE(game.IsShown("HeroPopup"));

  game.Back();
  ReachStage(24);
  game.Tap("TabBar/Heroes");
  game.Run(0.5);
  game.Picture("heroes_all");
  // Presses the same point as before, on a screen opened anew with stage 24 reached instead of 12,
  // which is past the required 14.
  game.Press({0.25f, 0.3f});
  game.Lift();
  EXPECT_EQ(game.TextOf("HeroPopup/Title"), "Zig");
}

}  // namespace
