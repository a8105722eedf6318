/*
 * Drives the testers' debug page through its buttons and checks the effect on the game's own
 * state: currencies, stages, health, time scale, events and the screens shown. Tests in the menu
 * use a plain Game, and those in a run use TestersRun, which starts one first. OpenPage leaves the
 * page up for several taps, while Cheat makes a single tap and closes it.
 */
#include "engine/ui/Text.h"
#include "foundation/currencies/Currency.h"
#include "progress/gamedata/GameData.h"
#include "progress/stages/Stages.h"
#include "run/core/GameClock.h"
#include "run/core/IExperienceManager.h"
#include "run/core/Player.h"
#include "run/core/RunState.h"
#include "run/tools/GameplayDebugPopup.h"
#include "support/Run.h"

namespace {

using namespace run;
using namespace support;
using enum GameEventType;

constexpr app::BootOptions kForTesters{.hasDebugMenu = true};

void OpenPage(Game& game) {
  game.device.Send({PlatformEvent::Kind::DebugKey});
  game.Step();
  // The key may bring up a menu or the page itself, so the option is tapped only when it shows.
  if (game.IsShown("Game Debug Options")) game.Tap("Game Debug Options");
}

void Cheat(Game& game, const std::string& button) {
  OpenPage(game);
  game.Tap(button);
  game.Tap("DebugMenu/Close");
}

void Add(Game& game, const std::string& button, const std::string& amount) {
  game.Tap(button + " Input");
  // Sixteen backspaces clear what an earlier call typed, the longest here being 11 digits.
  game.Type(std::string(16, '\b') + amount);
  game.Tap(button);
}

/// The message under a button of the page.
std::string Under(const Game& game, const std::string& button) {
  const GameObject* row = &game.Find(button);
  // A button with an input sits in an InputRow, and its message follows the row, not the button.
  if (row->Parent()->Name() == "InputRow") row = row->Parent();
  return row->Parent()->Child(row->SiblingIndex() + 1).Get<Text>()->Value();
}

struct TestersRun : RunDriver {
  TestersRun() : RunDriver(Setup{.sections = "{}", .boot = kForTesters}) {
    Start();
    Lift();
  }
};

TEST(Cheats, AddWholeAmountsOfCoinsAndGems) {
  Game game(Game::Setup{.boot = kForTesters});
  game.EnterMenu();
  const int coins = GameData::Currency_Coins()->GetValue();
  const int gems = GameData::Currency_Gems()->GetValue();
  OpenPage(game);
  for (const char* amount : {"250", "-50"}) Add(game, "Add Coins", amount);
  for (const char* amount : {"7", "lots", "1.5", "", "99999999999"}) Add(game, "Add Gems", amount);
  // Of the five amounts only 7 counts: the others are no whole number, or, like 99999999999, too
  // large for a 32-bit int.
  EXPECT_EQ(GameData::Currency_Gems()->GetValue(), gems + 7);
  // A quick hand's last keys come in the frame of its tap.
  game.Tap("Add Gems Input");
  game.Type(std::string(16, '\b') + "50");
  game.TypeAndTap("00", "Add Gems");
  // The keys 50 and then 00 make 5000, on top of the 7 from before.
  EXPECT_EQ(GameData::Currency_Gems()->GetValue(), gems + 5007);
  Add(game, "Add Gems", "lots");
  EXPECT_EQ(GameData::Currency_Coins()->GetValue(), coins + 200);
  EXPECT_EQ(Under(game, "Add Coins"), "");
  EXPECT_EQ(Under(game, "Add Gems"), "The amount should be an integer");
  game.Picture("cheats");
}

TEST(Cheats, TheMenuUnlocksStagesAndHasNoRunToCheatIn) {
  Game game(Game::Setup{.boot = kForTesters});
  game.EnterMenu();
  OpenPage(game);
  for (const char* button : {"Win Level", "Enter Godmode", "Speed X2", "Unlock All Stages"}) game.Tap(button);
  EXPECT_EQ(Under(game, "Enter Godmode"), "GameplayDebugPopup instance not found.");
  // Speed X2 was tapped above, but without a run the scale stays at 1.
  EXPECT_EQ(Time::Scale(), 1);
  game.Picture("cheats_end");

  game.Restart();
  game.EnterMenu();
  // Read after a restart, so the unlocking must have been saved. Stages count from 0, hence the
  // last is their number less 1.
  EXPECT_EQ(GameData::Stage_Current(), Count(Assets::Find<Stages>("data/Stages")->StagesInformation) - 1);
}

TEST(Cheats, HelpTheHeroInARun) {
  TestersRun game;
  Cheat(game, "Unlock All Stages");
  EXPECT_EQ(Under(game, "Unlock All Stages"), "MenuDebugManager instance not found.");
  EXPECT_EQ(GameData::Stage_Current(), 0);

  Cheat(game, "Enter Godmode");
  EXPECT_EQ(Under(game, "Enter Godmode"), "Godmode activated.");
  game.RunGameTime(3);
  game.Service<IPlayerHealth>().TakeDamage(1000);
  game.Run(1);
  // Health is down to 0 and yet no PlayerDied was sent: godmode stops the death, not the damage.
  EXPECT_EQ(game.Service<IPlayerHealth>().CurrentHealth(), 0);
  EXPECT_EQ(game.CountOf(PlayerDied), 0);

  Cheat(game, "Enter Frenzy");
  EXPECT_EQ(Under(game, "Enter Frenzy"), "Frenzy activated.");
  game.UntilEvent(FrenzyEnd, 30);

  Cheat(game, "Refresh Super");
  game.UntilEvent(PickupSuperCharge, 0.5);

  for (int i = 0; i < 2; ++i) Cheat(game, "Speed X2");
  // Each tap doubles the current scale: 0.92 * 2 * 2 = 3.68. Normal Speed then goes back to 0.92,
  // not to 1.
  EXPECT_FLOAT_EQ(Time::Scale(), 3.68f);
  Cheat(game, "Normal Speed");
  EXPECT_FLOAT_EQ(Time::Scale(), 0.92f);

  EXPECT_FALSE(game.IsShown("UpgradeGate"));
  Cheat(game, "Spawn Gate");
  EXPECT_TRUE(game.IsShown("UpgradeGate"));

  // Read before the cheat, so the check holds whatever level the run has reached.
  const int level = game.Service<IExperienceManager>().CurrentLevel();
  Cheat(game, "Level Up");
  game.Until("the choice of upgrades", [&] { return game.IsShown("UpgradeScreen"); });
  EXPECT_EQ(game.Service<IExperienceManager>().CurrentLevel(), level + 1);
}

TEST(Cheats, WinAndLoseTheRun) {
  for (const auto& [button, event] : {std::pair("Win Level", GameWon), std::pair("Lose Level", PlayerDied)}) {
    // A fresh run for each button, since either one ends it.
    TestersRun game;
    Cheat(game, button);
    game.UntilEvent(event);
    game.Run(3);
    EXPECT_EQ(game.IsShown("WinScreen"), event == GameWon);
    // A loss may bring up either of these screens, and a win must show neither.
    EXPECT_EQ(game.IsShown("ReviveScreen") || game.IsShown("LoseScreen"), event == PlayerDied);
  }
}

TEST(Cheats, TheStagePanelShowsTheDistanceAndBothClocks) {
  TestersRun game;
  EXPECT_FALSE(game.IsShown("StageDebug"));
  Cheat(game, "Open Stage Debug");
  Time::SetScale(6);
  // Subtracts the time already played, so the clock stops near 75.4 seconds, which reads 01:15 and
  // leaves room before the next second.
  game.RunGameTime(75.4f - GameClock::CurrentGameTime());
  // With the game clock paused, the second that follows moves the total time but not the stage
  // time.
  GameClock::Pause();
  game.Run(1);
  EXPECT_EQ(game.TextOf("StageDebug/StageTime"), "stage time: 01:15");
  EXPECT_EQ(game.TextOf("StageDebug/Distance"),
            fmt::format("z: {}", game.Service<ILanesManager>().GetCurrentDistance()));
  // The minutes are fixed at 00, so the test must get here within 60 unscaled seconds, which the
  // scale of 6 allows for.
  EXPECT_EQ(game.TextOf("StageDebug/TotalTime"),
            fmt::format("total time: 00:{:02}", static_cast<int>(Time::UnscaledNow())));
  game.Picture("stage_debug");
  game.Tap("StageDebug/Close");
  EXPECT_FALSE(game.IsShown("StageDebug"));

  const GameplayDebugPopup* first = GameplayDebugPopup::Instance();
  const Ref<GameObject> second = &Instantiate(first->Owner(), first->Owner().Parent());
  game.Step();
  // A second popup must be destroyed and leave the first as the instance.
  EXPECT_FALSE(second);
  EXPECT_EQ(GameplayDebugPopup::Instance(), first);
}

}  // namespace
