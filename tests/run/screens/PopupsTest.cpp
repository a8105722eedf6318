/*
 * Opens the pause, upgrade, speed and revive screens over a running stage and checks their order,
 * their effect on the game clock and the events that follow. Screens asked for while another is up
 * wait in a queue, and play resumes once the last has closed, unless the run is lost, which drops
 * what waits. Popups starts the stage, and its Die() leads to the revive offer, from which a test
 * claims the revival or lets the run be lost.
 */
#include "foundation/publisher/standin/StandInPublisher.h"
#include "progress/gamedata/GameData.h"
#include "run/core/GameClock.h"
#include "run/core/IExperienceManager.h"
#include "run/core/Player.h"
#include "run/screens/PauseScreen.h"
#include "support/Run.h"

namespace run {
namespace {

using enum GameEventType;

struct Popups : support::Run {
  explicit Popups(int stage = 0) : support::Run({.stage = stage, .sections = "{}"}) {
    Start();
    Lift();
  }
  void UntilShown(std::string_view screen) {
    Until(screen, [&] { return IsShown(screen); });
  }
  void Die() {
    RunGameTime(2);  // the hero starts out invulnerable
    Service<IPlayerHealth>().TakeDamage(99);
    UntilShown("ReviveScreen");
  }
};

TEST(ScreenQueue, ScreensTakeTurnsAndTheClockWaitsForTheLast) {
  Popups run;
  // Three requests in a row: the first opens at once and the other two wait behind it.
  run.Find<PauseScreen>().TryShow();
  run.Service<IRandomUpgradesScreen>().OpenInstantly();
  run.Find<PauseScreen>().TryShow();
  EXPECT_FALSE(run.IsShown("UpgradeScreen"));
  const float time = GameClock::CurrentGameTime();

  run.Tap("PauseScreen/Continue");
  EXPECT_FALSE(run.IsShown("PauseScreen"));
  EXPECT_EQ(run.TextOf("UpgradeScreen/Title"), "POWER UP!");
  // Back does not close the card choice: Card1 is still there to be tapped.
  run.Back();
  run.Tap("Card1");
  run.UntilShown("PauseScreen");
  // Exactly equal, so no game time slipped by between one screen and the next.
  EXPECT_EQ(GameClock::CurrentGameTime(), time);
  run.Tap("PauseScreen/Continue");
  EXPECT_FALSE(GameClock::IsPaused());
}

// A hero who is down holds nothing back: a screen asked for then has its turn at once, and the revive offer its own.
TEST(ScreenQueue, AScreenAskedForWhileTheHeroIsDownTakesItsTurn) {
  Popups run;
  run.RunGameTime(2);
  run.Service<IPlayerHealth>().TakeDamage(99);
  // The hero is down but the revive offer is not up yet, so the cards come first.
  run.Service<IRandomUpgradesScreen>().OpenInstantly();
  EXPECT_TRUE(run.IsShown("UpgradeScreen"));
  run.Tap("Card1");
  run.UntilShown("ReviveScreen");
  run.Tap("ReviveScreen/Skip");
  run.UntilShown("LoseScreen");
}

// After the boss the run goes on even if the hero falls, and so do the pause, the cards and the speed offer.
TEST(ScreenQueue, AfterADeathInTheBonusPhaseEveryScreenStillOpens) {
  Popups run;
  run.RunGameTime(2);
  run.Raise(BossKilled);
  run.UntilEvent(PostBossMinigameStarted);
  run.Service<IPlayerHealth>().TakeDamage(99);
  run.UntilShown("ReviveScreen");
  run.Tap("ReviveScreen/Skip");
  // Time for the refusal to lose the run, as it does when the boss has not fallen.
  run.RunGameTime(1.5f);
  ASSERT_EQ(run.CountOf(GameLost), 0);

  run.Tap("Hud/Pause");
  EXPECT_TRUE(run.IsShown("PauseScreen"));
  EXPECT_TRUE(GameClock::IsPaused());
  // Asked for under the pause, so it waits until Continue.
  run.Service<IRandomUpgradesScreen>().OpenInstantly();
  run.Tap("PauseScreen/Continue");
  EXPECT_TRUE(run.IsShown("UpgradeScreen"));
  run.Tap("Card1");
  run.Until("play to go on", [] { return !GameClock::IsPaused(); });
  run.Tap("Hud/Speed");
  EXPECT_TRUE(run.IsShown("SpeedBoostScreen"));
  run.Back();
  EXPECT_FALSE(GameClock::IsPaused());
  run.UntilShown("WinScreen");
}

// A lost run offers nothing more: what waited is dropped, and what is asked for later never opens.
TEST(ScreenQueue, ALostRunDropsWhatWaitsAndOpensNothingMore) {
  {
    // Lives in a scope of its own, so that this run is gone before the next is built.
    Popups run;
    run.Find<PauseScreen>().TryShow();
    run.Service<IRandomUpgradesScreen>().OpenInstantly();
    run.Raise(GameLost);
    run.Tap("PauseScreen/Continue");
    EXPECT_FALSE(run.IsShown("UpgradeScreen"));
  }
  Popups lost;
  lost.Die();
  lost.Tap("ReviveScreen/Skip");
  lost.UntilEvent(GameLost);
  // This and the pause below are asked for after the loss but before the lose screen is up.
  lost.Service<IExperienceManager>().ForceLevelUp();
  lost.Find<PauseScreen>().TryShow();
  lost.UntilShown("LoseScreen");
  lost.Run(3);
  EXPECT_FALSE(lost.IsShown("UpgradeScreen") || lost.IsShown("PauseScreen"));
  EXPECT_TRUE(GameClock::IsPaused());
}

TEST(PauseScreen, TheButtonAndTheBackKeyPauseAndContinue) {
  Popups run(4);
  run.Tap("Hud/Pause");
  run.Run(0.4);
  run.Picture("pause");
  // Stages are counted from 0 in the data and from 1 on the screen.
  EXPECT_EQ(run.TextOf("PauseScreen/Stage"), "Stage 5");
  EXPECT_TRUE(GameClock::IsPaused());
  run.Back();
  EXPECT_FALSE(GameClock::IsPaused());
  run.Back();
  EXPECT_TRUE(GameClock::IsPaused());
}

TEST(PauseScreen, LeavingRecordsNothingButAnEvent) {
  Popups run(4);
  const int coins = GameData::Currency_Coins()->GetValue();
  // Earned within the run only; leaving must not bank it.
  run.Service<IRewardsInventory>().AddMoney(50);
  run.Back();
  run.Tap("Leave");
  // Back during the fade must not resume play.
  run.Back();
  EXPECT_TRUE(GameClock::IsPaused());
  run.WaitForFade();

  EXPECT_FALSE(Scenes::Find(kGameScene));
  EXPECT_EQ(GameData::GetStageAttempts(4), 0);
  EXPECT_EQ(GameData::Currency_Coins()->GetValue(), coins);
  const std::vector<Json> events = run.Analytics("stage_player_left");
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].Find("properties")->Find("stage_selected")->Text(), "4");
}

TEST(SpeedBoost, ItIsOfferedOnceAndThenSwitchedByTheButton) {
  Popups run;
  run.Tap("Hud/Speed");
  run.Run(0.4);
  run.Picture("speed_boost");
  run.Back();
  EXPECT_FALSE(GameData::IsGameBoostPurchased());

  run.Tap("Hud/Speed");
  run.Tap("Activate");
  EXPECT_TRUE(GameData::IsGameBoostPurchased());
  EXPECT_EQ(run.TextOf("Hud/Speed"), "x2");
  run.Back();
  // 0.92 is the plain scale. The first Back returns to it and the second restores the boosted 1.4,
  // about 1.5 times as fast, though the button reads x2.
  EXPECT_FLOAT_EQ(Time::Scale(), 0.92f);
  run.Back();
  EXPECT_FLOAT_EQ(Time::Scale(), 1.4f);

  run.Tap("Hud/Speed");
  EXPECT_EQ(run.TextOf("Hud/Speed"), "x1");
  EXPECT_FLOAT_EQ(Time::Scale(), 0.92f);
}

TEST(ReviveScreen, AVideoRevivesOnceHoweverLateItAnswers) {
  Popups run;
  // Longer than the 4 seconds on the offer, so the countdown must not refuse it while the answer
  // is awaited.
  StandInPublisher::Shared().videoFaults.answerDelay = 5;
  const int health = run.Service<IPlayerHealth>().CurrentHealth();
  run.Die();
  EXPECT_EQ(run.TextOf("ReviveScreen/Seconds"), "4");
  run.Run(1.6);
  run.Picture("revive");
  EXPECT_EQ(run.TextOf("ReviveScreen/Seconds"), "3");

  run.Tap("ReviveScreen/Revive");
  run.UntilEvent(ReviveClaimed);
  EXPECT_EQ(run.Service<IPlayerHealth>().CurrentHealth(), health);
  // Long enough for a countdown left running to show itself as a skip.
  run.RunGameTime(5);
  EXPECT_EQ(run.CountOf(ReviveSkipped), 0);

  // The one revival is spent, so this death leads on to the lose screen.
  run.Service<IPlayerHealth>().TakeDamage(99);
  run.UntilShown("LoseScreen");
}

TEST(ReviveScreen, EveryOtherWayOutLosesTheRunOnce) {
  const std::pair<const char*, void (*)(Popups&)> ways[] = {
      {"refusing", [](Popups& run) { run.Tap("ReviveScreen/Skip"); }},
      {"closing the video",
       [](Popups& run) {
         run.Tap("ReviveScreen/Revive");
         run.SkipVideo();
       }},
      {"having no video",
       [](Popups& run) {
         StandInPublisher::Shared().videoFaults.isUnavailable = true;
         run.Tap("ReviveScreen/Revive");
         // Without a video the offer stays up, and it is left to the countdown to end it as a
         // skip.
         EXPECT_TRUE(run.IsShown("ReviveScreen"));
       }},
      {"refusing before the video answers",
       [](Popups& run) {
         StandInPublisher::Shared().videoFaults.answerDelay = 1;
         run.Tap("ReviveScreen/Revive");
         // The video has ended, but its answer is still up to a second away when the offer is
         // refused.
         run.Until("the video's end", [&] { return !run.IsVideoShowing(); });
         run.Tap("ReviveScreen/Skip");
       }},
  };
  for (const auto& [name, act] : ways) {
    SCOPED_TRACE(name);
    Popups run;
    run.Die();
    act(run);
    run.UntilShown("LoseScreen");
    // Gives a late answer the time to raise an event too many.
    run.Run(3);
    EXPECT_EQ(run.CountOf(ReviveSkipped), 1);
    EXPECT_EQ(run.CountOf(ReviveClaimed), 0);
  }
}

}  // namespace
}  // namespace run
