/*
 * Follows the game from launch to the hub: fade, title, terms, loading bar and arrival, as told by
 * the MenuManager in the scene. First sessions are compared with later ones by restarting the game
 * on the same save or loading the menu scene again. Scene overrides switch on the shortcuts past
 * the title, the bar or the hub, and the quest counters show which screens were opened on the way.
 */
#include "engine/audio/AudioSystem.h"
#include "engine/ui/Text.h"
#include "foundation/app/FadeUI.h"
#include "foundation/app/LevelLoader.h"
#include "foundation/helpers/DateHelpers.h"
#include "menu/startup/MenuManager.h"
#include "progress/gamedata/GameData.h"
#include "support/Game.h"

namespace {

using namespace menu;
using support::Game;

bool HasArrived(const Game& game) { return game.Find<MenuManager>().HasArrived(); }

TEST(StartUp, AFirstSessionGoesByTitleTermsAndLoadingBar) {
  Game game;
  EXPECT_TRUE(FadeUI::IsOn());
  EXPECT_EQ(Time::FrameRateCap(), 60);
  game.WaitForFade();
  EXPECT_EQ(Scenes::Active().Index(), kMenuScene);
  EXPECT_GT(AudioSystem::Shared().PresentGain("sound/music/menu"), 0);
  EXPECT_EQ(GameData::FirstLogin().Date(), DateHelpers::Today());
  EXPECT_FALSE(game.IsShown("SignIn"));
  game.Picture("startup_title");

  game.Tap("TitleScreen/Start");
  game.Run(0.5);
  EXPECT_FALSE(game.IsShown("TermsPopup/Terms"));
  game.Picture("startup_terms");
  game.Tap("Accept");
  EXPECT_TRUE(GameData::AgreeToTerms());
  EXPECT_FALSE(game.IsShown("TitleScreen"));

  game.Run(1);
  EXPECT_EQ(game.TextOf("LoadingScreen/Status"), "Loading...");
  game.Picture("startup_loading");
  game.Run(0.3);
  // The dots are animated: three at 1 second after the terms are accepted, none at 1.3.
  EXPECT_EQ(game.TextOf("LoadingScreen/Status"), "Loading");
  game.Run(1.6);
  EXPECT_EQ(game.TextOf("LoadingScreen/Bar"), "100%");
  // At 2.9 seconds the bar is full but the player has not arrived yet; at 3.1 the loading screen
  // must be gone.
  EXPECT_FALSE(HasArrived(game));
  game.Run(0.2);
  EXPECT_TRUE(HasArrived(game));
  EXPECT_FALSE(game.IsShown("LoadingScreen"));
  // The event must be sent once, on arrival.
  EXPECT_EQ(game.Analytics("game_interactable").size(), 1u);
}

TEST(StartUp, TheTitlesInvitationFadesOutFullyAndBackInEachSecond) {
  Game game;
  game.WaitForFade();
  const Text& hint = game.Find<Text>("TitleScreen/Hint");
  // Both start at the opposite end of their range, so a hint that stays at one brightness fails at
  // least one of the checks after the loop.
  float faintest = 1;
  float brightest = 0;
  for (int frame = 0; frame < 150; ++frame) {
    game.Step();
    faintest = std::min(faintest, hint.Color().a);
    brightest = std::max(brightest, hint.Color().a);
  }
  EXPECT_LT(faintest, 0.02f);
  EXPECT_GT(brightest, 0.98f);
}

TEST(StartUp, TheTermsAreAskedForUntilTheyAreAccepted) {
  Game game;
  game.WaitForFade();
  game.Tap("TitleScreen/Start");
  // Back and the close button both count as a refusal: the title stays and the terms come up again
  // at the next start.
  game.Back();
  game.Tap("TitleScreen/Start");
  game.Tap("TermsPopup/Close");
  EXPECT_FALSE(GameData::AgreeToTerms());
  EXPECT_TRUE(game.IsShown("TitleScreen"));

  game.EnterMenu();
  const DateTime firstLogin = GameData::FirstLogin();
  game.Restart();
  game.WaitForFade();
  game.Tap("TitleScreen/Start");
  // The terms were accepted before the restart, so the same tap now leads straight to loading. The
  // first login must keep its stored time.
  EXPECT_TRUE(game.IsShown("LoadingScreen"));
  EXPECT_EQ(GameData::FirstLogin(), firstLogin);
}

TEST(StartUp, ALaterLoadGoesStraightToTheHub) {
  Game game;
  game.EnterMenu();
  const Ref<MenuManager> first = &game.Find<MenuManager>();
  LevelLoader::LoadLevel(kMenuScene);
  game.WaitForFade();
  // The reference turns false once its object is destroyed, which proves that the scene was really
  // loaded anew and the arrival below belongs to a new manager.
  EXPECT_FALSE(first);
  EXPECT_TRUE(HasArrived(game));
  // The title was counted in the first load alone; the second must not show it.
  EXPECT_EQ(GameData::GetAchievementsQuestValues().GetOr("Screen_screen.title"), 1);
}

TEST(StartUp, TheSceneMaySkipTheTitleOnceTheTermsAreAcceptedAndTheBarAlways) {
  Game game({.prepareDevice = [](platform::HeadlessPlatform& device) {
    support::ChangeMenuScene(device, R"("MenuManager": {"_autoStart": true, "_skipToMenu": true})");
  }});
  game.WaitForFade();
  // Auto start has no effect until the terms are accepted, so the first session still stops at the
  // title.
  EXPECT_TRUE(game.IsShown("TitleScreen"));
  game.EnterMenu();
  game.Restart();
  game.WaitForFade();
  EXPECT_TRUE(HasArrived(game));
  // These counters outlast the restart, so a missing key means that the loading screen was opened
  // in neither session.
  EXPECT_FALSE(GameData::GetAchievementsQuestValues().HasKey("Screen_screen.loading"));
}

// Stands in for the hub and records the two calls that matter in order, each followed by a space,
// so that comparing the whole string also shows that no other recorded call was made.
struct FakeHub final : Component, IMainMenu {
  void Show() override { calls += "show "; }
  void StartBattle() override { calls += "battle "; }
  void CloseOpenScreens() override {}
  void SmoothUpdatePlayer() override {}
  void RefreshNewIcons() override {}
  void RefreshStage() override {}
  std::string calls;
};
// Lets the scene data below create the component by its name.
REGISTER(FakeHub)

TEST(StartUp, TheSceneMaySendTheFirstSessionOnlyStraightIntoABattle) {
  Game game({.prepareDevice = [](platform::HeadlessPlatform& device) {
    support::ChangeMenuScene(
        device, R"("FakeHub": {}, "MenuManager": {"_screenMainMenu": ".", "_skipToGameOnFirstSession": true})");
  }});
  game.EnterMenu();
  // Show must not have been called before the battle, or the string would begin with "show ".
  EXPECT_EQ(game.Find<FakeHub>().calls, "battle ");
  EXPECT_TRUE(game.IsShown("LoadingScreen"));
  EXPECT_FALSE(game.IsShown("LoadingScreen/Bar"));
  game.Restart();
  game.EnterMenu();
  // The restart creates a new fake with an empty record, so this holds the second session's calls
  // alone.
  EXPECT_EQ(game.Find<FakeHub>().calls, "show ");
}

}  // namespace
