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
  run.Find<PauseScreen>().TryShow();
  run.Service<IRandomUpgradesScreen>().OpenInstantly();
  run.Find<PauseScreen>().TryShow();
  EXPECT_FALSE(run.IsShown("UpgradeScreen"));
  const float time = GameClock::CurrentGameTime();

  run.Tap("PauseScreen/Continue");
  EXPECT_FALSE(run.IsShown("PauseScreen"));
  EXPECT_EQ(run.TextOf("UpgradeScreen/Title"), "POWER UP!");
  run.Back();
  run.Tap("Card1");
  run.UntilShown("PauseScreen");
  EXPECT_EQ(GameClock::CurrentGameTime(), time);
  run.Tap("PauseScreen/Continue");
  EXPECT_FALSE(GameClock::IsPaused());
}

TEST(ScreenQueue, NothingOpensOverTheEndOfTheRunOrResumesIt) {
  Popups run;
  run.Service<IExperienceManager>().ForceLevelUp();
  run.Back();
  run.Service<IRandomUpgradesScreen>().OpenInstantly();
  run.Raise(PostBossMinigameEnded);
  run.Run(2);
  run.Back();
  EXPECT_TRUE(run.IsShown("WinScreen"));
  EXPECT_FALSE(run.IsShown("UpgradeScreen"));
  EXPECT_FALSE(run.IsShown("PauseScreen"));
  EXPECT_TRUE(GameClock::IsPaused());
}

TEST(ScreenQueue, ALevelEarnedAsTheHeroDiesWaitsForTheReviveAndIsDroppedWithTheRun) {
  for (const bool isRevived : {false, true}) {
    SCOPED_TRACE(isRevived ? "revived" : "lost");
    Popups run;
    run.RunGameTime(2);
    run.Service<IExperienceManager>().ForceLevelUp();
    run.Service<IPlayerHealth>().TakeDamage(99);
    run.Until("the revive offer or a level-up",
              [&] { return run.IsShown("ReviveScreen") || run.IsShown("UpgradeScreen"); });
    EXPECT_FALSE(run.IsShown("UpgradeScreen"));
    if (isRevived) {
      run.Tap("ReviveScreen/Revive");
      run.UntilEvent(ReviveClaimed);
      run.UntilShown("UpgradeScreen");
      continue;
    }
    run.Tap("ReviveScreen/Skip");
    run.Until("the lose screen", [&] {
      EXPECT_FALSE(run.IsShown("UpgradeScreen") || run.IsShown("PauseScreen"));
      return run.IsShown("LoseScreen");
    });
    run.Run(3);
    EXPECT_FALSE(run.IsShown("UpgradeScreen"));
  }
}

TEST(PauseScreen, TheButtonAndTheBackKeyPauseAndContinue) {
  Popups run(4);
  run.Tap("Hud/Pause");
  run.Run(0.4);
  run.Picture("pause");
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
  run.Service<IRewardsInventory>().AddMoney(50);
  run.Back();
  run.Tap("Leave");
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
  EXPECT_FLOAT_EQ(Time::Scale(), 0.92f);
  run.Back();
  EXPECT_FLOAT_EQ(Time::Scale(), 1.4f);

  run.Tap("Hud/Speed");
  EXPECT_EQ(run.TextOf("Hud/Speed"), "x1");
  EXPECT_FLOAT_EQ(Time::Scale(), 0.92f);
}

TEST(ReviveScreen, AVideoRevivesOnceHoweverLateItAnswers) {
  Popups run;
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
  run.RunGameTime(5);
  EXPECT_EQ(run.CountOf(ReviveSkipped), 0);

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
         EXPECT_TRUE(run.IsShown("ReviveScreen"));
       }},
      {"refusing before the video answers",
       [](Popups& run) {
         StandInPublisher::Shared().videoFaults.answerDelay = 1;
         run.Tap("ReviveScreen/Revive");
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
    run.Run(3);
    EXPECT_EQ(run.CountOf(ReviveSkipped), 1);
    EXPECT_EQ(run.CountOf(ReviveClaimed), 0);
  }
}

}  // namespace
}  // namespace run
