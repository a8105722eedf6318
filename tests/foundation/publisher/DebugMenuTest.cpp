/*
 * Plays the debug menu through a whole game: opening it by key or by three fingers, walking
 * through a page and leaving again. The menu is there only if the boot options ask for it. A small
 * page of the test's own is added before the menu opens, and its label shows whether the input
 * field and the buttons reach their actions.
 */
#include "foundation/publisher/CustomDebugger.h"
#include "foundation/publisher/Marlinth.h"
#include "support/Game.h"

namespace {

using namespace foundation;
using support::Game;
using Kind = PlatformEvent::Kind;

class EchoPage final : public CustomDebugger {
  std::string GetTitle() const override { return "Echo"; }
  int GetOrderIndex() const override { return 5; }
  void SetupScreen(IDebugScreen& screen) override {
    // The label asks for its text again when the widgets are refreshed, so the refresh has to
    // follow the change. The button below takes a copy of this function, as it is pressed long
    // after SetupScreen() has returned; the screen is held by reference and must outlive both.
    const auto say = [this, &screen](const std::string& text) {
      _said = text;
      screen.RefreshWidgets();
    };
    screen.InputButton("Say", "Words", say);
    screen.Label("Said:", [this] { return _said; });
    screen.Separator(10);
    screen.Space(20);
    screen.Button("Forget", [say] { say("nothing"); });
  }

  std::string _said;
};

void PressDebugKey(Game& game) {
  game.device.Send({Kind::DebugKey});
  game.Step();
}

TEST(DebugMenu, ThereIsNoneUnlessTheGameWasStartedWithIt) {
  Game game;
  game.WaitForFade();
  PressDebugKey(game);
  EXPECT_THROW(game.Find("DebugMenu"), std::runtime_error);
}

TEST(DebugMenu, ListsThePagesAndRunsTheirActions) {
  Game game({.boot = {.hasDebugMenu = true}});
  Marlinth::AddDebugPage(std::make_unique<EchoPage>());
  game.WaitForFade();
  PressDebugKey(game);
  game.Picture("debug_pages");
  game.Tap("Echo");
  game.Tap("Say Input");
  game.Type("hello");
  game.Tap("Say");
  EXPECT_EQ(game.TextOf("Note"), "Said: hello");
  game.Picture("debug_page");
  game.Tap("Forget");
  EXPECT_EQ(game.TextOf("Note"), "Said: nothing");

  // The first step back leads from the page to the list, the second closes the menu and lets the
  // game run again.
  game.Back();
  EXPECT_TRUE(game.IsShown("Echo"));
  game.Back();
  EXPECT_FALSE(game.IsShown("DebugMenu"));
  EXPECT_FALSE(Runtime::IsFrozen());
}

TEST(DebugMenu, ThreeFingersOpenItAndPressNothingBelow) {
  Game game({.boot = {.hasDebugMenu = true}});
  game.WaitForFade();
  for (int finger = 0; finger < 3; ++finger) {
    EXPECT_FALSE(game.IsShown("DebugMenu"));
    game.device.Send({Kind::TouchDown, finger, Vec2(100 + 50 * finger, 300)});
    game.Step();
  }
  for (int finger = 0; finger < 3; ++finger) game.device.Send({Kind::TouchUp, finger, Vec2(100 + 50 * finger, 300)});
  game.Step();
  EXPECT_TRUE(game.IsShown("DebugMenu"));
  // The fingers land on the title screen, where a press on Start would bring up this popup. The
  // gesture must not count as one.
  EXPECT_FALSE(game.IsShown("TermsPopup"));
}

}  // namespace
