#include <gmock/gmock.h>

#include "run/core/GameClock.h"
#include "run/core/RunState.h"
#include "run/core/Screens.h"
#include "run/stage/StageFixtures.h"

namespace {

using namespace run;
using namespace support;
using enum GameEventType;
using testing::ElementsAre;

/// Takes the place of the run's screens, and counts what it is asked to show.
template <class Interface>
struct CountingScreen final : Object, Interface {
  explicit CountingScreen(support::Run& game) { game.Service<Container>().Bind<Interface>(*this); }
  void StartShow() override { ++shown; }
  int shown = 0;
};

// Replaces all three closing screens of a run. They only count and give no answer, so a test has
// to raise what the player would have chosen, such as ReviveSkipped.
struct Screens {
  explicit Screens(support::Run& game) : revive(game), win(game), lose(game) {}
  CountingScreen<IReviveScreen> revive;
  CountingScreen<IWinScreen> win;
  CountingScreen<ILoseScreen> lose;
};

const std::map<std::string, std::string> kPrizes{{"data/StagesMetaDataList", R"({"type": "StagesMetaDataList",
    "_stagesMetaData": [{"MoneyReward": 25, "CardsReward": [{"CardType": "Basic", "Amount": 1},
                                                            {"CardType": "Rocket", "Amount": 7}]}]})"}};

TEST(GameplayManager, WalksItsSectionsAndWinsAfterTheBonusPhase) {
  support::Run game(StageOf({Section({ProbeAt(0), ProbeAt(1)}, R"("_duration": 2, "_delayEnd": 0.5)"),
                             Section({ProbeAt(0)}, R"("_duration": 6, "_endCondition": "AllLayoutsDisabled")"),
                             Section({ProbeAt(0)}, R"("_toDisplayProgress": false)")},
                            kPrizes));
  Screens screens(game);
  auto& sections = game.Service<ISectionManager>();
  // The sections of 2 and 6 make 8; the last one is kept out of the progress. The end of the first
  // section therefore stands at 2 / 8, or 0.25.
  EXPECT_EQ(sections.StageDuration(), 8);

  game.Start();
  game.UntilEvent(SectionEnded);
  EXPECT_NEAR(sections.GetCurrentProgression(), 0.25, 0.01);
  game.Raise(BossKilled);
  game.UntilEvent(SectionEnded, 1, 2);
  game.RunGameTime(3);
  EXPECT_EQ(game.CountOf(PostBossMinigameStarted), 0) << "only the last boss leads to the bonus phase";

  game.Raise(BossKilled);
  // The death is reported twice, yet the event list below holds one bonus phase and one win.
  game.Raise(BossKilled);
  const float bossDeath = GameClock::CurrentGameTime();
  game.UntilEvent(GameWon, 12);
  // Nothing has ended the bonus phase by hand, so it runs out by itself and the win comes 9
  // seconds of game time after the boss's death. The end raised afterwards comes too late to
  // change anything.
  EXPECT_NEAR(GameClock::CurrentGameTime() - bossDeath, 9, 0.1);
  game.Raise(PostBossMinigameEnded);

  EXPECT_THAT(
      EventsAmong(game, {StageStarted, SectionStarted, SectionEnded, PostBossMinigameStarted, StageEnded, GameWon}),
      ElementsAre(StageStarted, SectionStarted, SectionEnded, SectionStarted, SectionEnded, SectionStarted,
                  PostBossMinigameStarted, StageEnded, GameWon));
  EXPECT_TRUE(GameClock::IsPaused());
  EXPECT_EQ(screens.win.shown, 1);
  EXPECT_EQ(game.Service<IRewardsInventory>().GetGainedMoney(), 25);
  EXPECT_EQ(game.Service<IKillCounter>().GetKillPercent(), 0);
  const Json context = *game.Analytics().back().Find("context");
  EXPECT_EQ(context.Find("wave")->Text(), "3");
  EXPECT_EQ(context.Find("is_last_wave")->Text(), "True");
}

TEST(GameplayManager, ASectionEndsOnceHoweverOftenItsEndIsReportedAndNeverInsideTheReport) {
  for (const char* delay : {R"("_delayEnd": 0)", R"("_delayEnd": 0.5)"}) {
    support::Run game(StageOf({Section({}, delay), Section({}), Section({})}));
    game.Start();
    game.Raise(LayoutsSpawnFinished);
    // Even without a delay the section does not end inside the report itself, but on a later step.
    EXPECT_EQ(game.CountOf(SectionEnded), 0);
    game.Raise(LayoutsSpawnFinished);
    game.RunGameTime(1);
    // Sections count from zero, so 1 is the second of three. Had the repeated report counted as
    // well, the stage would have reached section 2.
    EXPECT_EQ(game.Service<ISectionManager>().CurrentSection(), 1);
  }
}

TEST(GameplayManager, OffersOneReviveAndThenPaysForTheShareOfTheStageReached) {
  // The first section ends with its only spawn, and the second stands still because its treadmill
  // multiplier is 0. The share reached thus stays at 5 of 10 however long the revive offer takes.
  support::Run game(StageOf(
      {Section({ProbeAt(0)}, R"("_duration": 5)"), Section({}, R"("_duration": 5, "_multiplierTreadmillNormal": 0)")},
      kPrizes));
  Screens screens(game);
  game.Start();
  game.Raise(PlayerDied);
  game.RunGameTime(1.1f);
  EXPECT_EQ(screens.revive.shown, 1);
  EXPECT_EQ(game.CountOf(GameLost), 0);

  game.Raise(ReviveSkipped);
  game.UntilEvent(GameLost, 2);
  EXPECT_EQ(screens.revive.shown, 1);
  EXPECT_EQ(screens.lose.shown, 1);
  const auto& rewards = game.Service<IRewardsInventory>();
  // Half of each prize, with ties going to the even number: 12.5 becomes 12, 0.5 becomes 0 and
  // leaves no Basic entry, and 3.5 becomes 4.
  EXPECT_EQ(rewards.GetGainedMoney(), 12);
  EXPECT_FALSE(rewards.GetGainedCards().Contains(WeaponType::Basic));
  EXPECT_EQ(rewards.GetGainedCards().At(WeaponType::Rocket), 4);
}

TEST(GameplayManager, ADeathDuringTheBonusPhaseDoesNotLoseTheRun) {
  support::Run game(StageOf({Section({})}));
  Screens screens(game);
  game.Start();
  // This death comes just before the boss's, so the loss it would lead to must be dropped as well
  // as that of the later death.
  game.Raise(PlayerDied);
  game.Raise(BossKilled);
  game.UntilEvent(PostBossMinigameStarted);
  game.Raise(PlayerDied);
  game.UntilEvent(GameWon);
  EXPECT_EQ(game.CountOf(GameLost), 0);
}

TEST(GameplayManager, AFrenzyIsExtendedButAStarRushEndsWithItsSection) {
  support::Run game(StageOf({Section({}), Section({})}));
  game.Start();
  game.Raise(FrenzyStart);
  game.Raise(StarRushStart);
  game.RunGameTime(4);
  // With both effects active the road runs at twice its normal 1.4 per second.
  EXPECT_NEAR(game.Service<ILanesManager>().GetCurrentDistance(), 4 * 1.4 * 2, 0.2);
  game.Raise(FrenzyStart);
  game.Raise(LayoutsSpawnFinished);
  // The second start came at 4 seconds and gives the frenzy ten more from there. It is still on
  // after 9.8 seconds and over after 10.2, whereas the first start alone would have ended it at 10
  // seconds of the run.
  game.RunGameTime(9.8f);
  EXPECT_FALSE(game.Service<IPlayerStates>().IsStarRushActivated());
  EXPECT_EQ(game.CountOf(FrenzyEnd), 0);
  game.RunGameTime(0.4f);
  EXPECT_THAT(EventsAmong(game, {StarRushEnd, SectionEnded, FrenzyEnd}),
              ElementsAre(StarRushEnd, SectionEnded, FrenzyEnd));
}

TEST(GameplayManager, AfterAStackRushTheClockResumesUnlessAPopupHoldsIt) {
  // Stands in for the screen queue, whose answer decides whether the clock may resume.
  struct Queue final : Object, IScreenManager {
    void RequestShowScreen(BaseGameScreen&) override {}
    bool IsPausingGame() const override { return hasPopup; }
    bool hasPopup = false;
  };
  for (const bool hasPopup : {false, true}) {
    support::Run game(StageOf({Section({ProbeAt(0)}, R"("_endCondition": "ByScript")"), Section({})}));
    Queue queue;
    game.Service<Container>().Bind<IScreenManager>(queue);
    game.Start();
    game.Run(0.1);
    game.Raise(StackRushSucceed);
    EXPECT_TRUE(GameClock::IsPaused());
    queue.hasPopup = hasPopup;
    // The clock is paused here, so the wait cannot be one in game time. The section's condition is
    // ByScript, and it is the stack rush that ends it and disables its probe.
    game.UntilEvent(SectionEnded, 2);
    EXPECT_EQ(GameClock::IsPaused(), hasPopup);
    EXPECT_FALSE(ProbeLayout::All().at(0)->IsLayoutEnabled());
  }
}

TEST(SectionTimer, CountsDownInGameTimeAndNeverOutlastsItsSection) {
  const std::string timed = Section({ProbeAt(0)}, R"("_endCondition": "AllLayoutsDisabled", "_hasEndTimer": true,
      "_endTimerStartDelay": 1, "_endTimerTime": 2, "_forceEnemiesKillOnTimerEnd": true)");
  support::Run game(StageOf({timed, timed, timed, Section({})}));
  game.Start();
  const float start = GameClock::CurrentGameTime();
  game.UntilEvent(SectionTimerEnded);
  // The start delay of 1 and the timer's 2 seconds make 3.
  EXPECT_NEAR(GameClock::CurrentGameTime() - start, 3, 0.1);

  // The second section is cleared while its timer runs, and the third before its timer starts.
  game.UntilEvent(SectionTimerStarted, 2, 2);
  ProbeLayout::All().at(1)->StartDisable();
  game.RunGameTime(0.2f);
  EXPECT_FALSE(game.Service<ISectionTimer>().IsRunning());
  ProbeLayout::All().at(2)->StartDisable();
  game.RunGameTime(4);
  EXPECT_EQ(game.CountOf(SectionTimerStarted), 2);
  // One end comes from the first timer running out and one from the second being cut short. The
  // third section is cleared during its start delay and adds neither event, though 4 seconds would
  // have been enough for its whole timer.
  EXPECT_EQ(game.CountOf(SectionTimerEnded), 2);
}

TEST(GameplayManager, AStageWithoutSectionsSaysSoAndNeverStarts) {
  const ExpectedLog error("has no _sectionLayouts, so the stage plays nothing");
  // A blank text gives a stage with no sections at all, unlike "{}", which gives one bare section
  // that does start.
  support::Run game({.sections = " "});
  game.Press({0.5f, 0.3f});
  game.Run(1);
  EXPECT_EQ(game.CountOf(StageStarted), 0);
}

}  // namespace
