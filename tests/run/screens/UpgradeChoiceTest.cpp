/*
 * Plays the level-up card choice on a simulated device: levels are forced, cards and video offers
 * are tapped, and the outcome is read from raised events, the upgrade manager and the game clock.
 * The tests that play build a Choice, whose LevelUp returns once the screen is up and has had 0.7
 * seconds to run. UntilClosed belongs between a pick and the next LevelUp, because LevelUp's wait
 * would be met at once by a screen that is still open. The last two tests call the video schedule
 * and the key word replacement directly, without a run.
 */
#include "foundation/publisher/standin/StandInPublisher.h"
#include "progress/gamedata/GameData.h"
#include "run/core/GameClock.h"
#include "run/screens/RandomUpgradeButton.h"
#include "run/screens/RandomUpgradesScreen.h"
#include "support/Run.h"

namespace run {
namespace {

// Content whose upgrade list holds a single limited upgrade. One pick uses it up, so the next
// level has nothing from the list to deal.
std::map<std::string, std::string> OneUpgradeOnly() {
  return {{"data/upgrades/Upgrades", R"({"type": "UpgradesListSO", "_upgrades": ["data/test/Only"]})"},
          {"data/test/Only", R"({"type": "RandomUpgradeSO", "_rarity": "Common", "_isAmountLimited": true})"}};
}

/// A run on an empty road.
struct Choice : support::Run {
  explicit Choice(int stage = 0, std::map<std::string, std::string> content = {})
      : support::Run({.stage = stage, .sections = "{}", .content = std::move(content)}) {}

  bool IsOpen() const { return IsShown("UpgradeScreen"); }
  // Counts events since the run began, one for each upgrade, so the expected values add up over
  // the levels of a test and a claim of three cards adds three.
  int Taken() const { return CountOf(GameEventType::UpgradeAdded); }
  /// Levels up as play would: after the first touch has started the stage and put its hint away.
  void LevelUp() {
    if (!_touched) Drag({0.5f, 0.25f}, {0.55f, 0.25f}, 0.1);
    _touched = true;
    Service<IExperienceManager>().ForceLevelUp();
    Until("the choice", [&] { return IsOpen(); });
    Run(0.7);
  }
  void UntilClosed() {
    Until("the choice to close", [&] { return !IsOpen(); });
  }
  bool _touched = false;
  /// Makes both offers that cost a video due at every level.
  void OfferVideos() {
    // The grace period of 0 and the frequency of -1 cover levels only. The stage still matters, so
    // callers start at stage 3, the first at which the powerful offer falls due as well.
    device.storage.files[StandInPublisher::kRemoteConfigFile] = R"({
      "RandomUpgradesClaimAllConfig": {"xpLevelGracePeriod": 0, "frequency": -1},
      "RandomUpgradesPowerfulUpgradesConfig": {"xpLevelGracePeriod": 0, "frequency": -1}})";
  }
  // Returns the first card of the asked kind: a powerful one costs a video, any other is taken by
  // a tap. Throws when the hand holds none, so a test stops here and not at a later tap.
  RandomUpgradeButton& Card(bool isPowerful) const {
    for (RandomUpgradeButton* card : Find("UpgradeScreen").GetAllInChildren<RandomUpgradeButton>()) {
      if (card->Data()->IsPowerfulUpgrade() == isPowerful) return *card;
    }
    throw std::runtime_error("no such card was dealt");
  }
};

TEST(UpgradeChoice, ALevelUpPausesTheRunForOneCard) {
  Choice run;
  run.LevelUp();
  run.Picture("upgrade_choice");
  EXPECT_TRUE(GameClock::IsPaused());
  EXPECT_EQ(run.TextOf("UpgradeScreen/Title"), "LEVEL UP!");
  EXPECT_FALSE(run.IsShown("TakeAll"));
  const RandomUpgradeSO* offer = run.Find<RandomUpgradeButton>("Card2").Data();
  EXPECT_EQ(run.TextOf("Card2/Name"), offer->DisplayTitle());

  run.Tap("Card2");
  // The second tap lands while the first pick is still being played out. It must not buy another
  // card, hence the single upgrade counted below.
  run.Tap("Card1");
  run.Run(0.4);
  run.Picture("upgrade_chosen");
  run.UntilClosed();
  EXPECT_EQ(run.Taken(), 1);
  EXPECT_EQ(run.Service<IUpgradeManager>().GetUpgradeAmount(offer), 1);
  EXPECT_FALSE(GameClock::IsPaused());

  // The screen still reports itself for a moment after closing, and 1.2 seconds later it no longer
  // does.
  EXPECT_TRUE(run.Service<IRandomUpgradesScreen>().IsOpenOrJustClosed());
  run.Run(1.2);
  EXPECT_FALSE(run.Service<IRandomUpgradesScreen>().IsOpenOrJustClosed());

  run.LevelUp();
  // Card2 was the card picked last time, so any change of size from that pick must be undone
  // before it is dealt again.
  EXPECT_EQ(run.Find("Card2").LocalScale(), Vec3(1));
  run.Tap("Card1");
  EXPECT_EQ(run.Taken(), 2);
}

TEST(UpgradeChoice, VideosBuyAPowerfulCardOrAllOfThem) {
  Choice run(3);
  run.OfferVideos();
  run.LevelUp();
  run.Picture("upgrade_videos");
  run.Tap(run.Card(true));
  run.SkipVideo();
  run.Tap("TakeAll");
  run.SkipVideo();
  // A skipped video pays nothing and leaves the choice open, which is why the same offers can be
  // tapped again.
  EXPECT_EQ(run.Taken(), 0);

  run.Tap(run.Card(true));
  run.WatchVideo();
  EXPECT_EQ(run.Taken(), 1);
  run.UntilClosed();

  run.LevelUp();
  run.Tap("TakeAll");
  run.WatchVideo();
  run.UntilClosed();
  // One powerful card from the first level and all three cards from the second make 4.
  EXPECT_EQ(run.Taken(), 4);
}

TEST(UpgradeChoice, AVideoAnsweredAfterTheChoiceTakesNothingMore) {
  Choice run(3);
  run.OfferVideos();
  // Waits only until the video is gone from view. Its answer is still on the way by then, delayed
  // by the lateness set in the loop.
  const auto endVideo = [&] { run.Until("the video's end", [&] { return !run.IsVideoShowing(); }); };
  int shows = 0;
  // The first answer comes as the screen closes, the second during the next show.
  for (const float lateness : {0.6f, 3.f}) {
    StandInPublisher::Shared().videoFaults.answerDelay = lateness;
    run.LevelUp();
    run.Tap("TakeAll");
    endVideo();
    // An ordinary card is taken while the claim of all cards is unanswered. The late answer must
    // then be dropped, both for this hand and for the next.
    run.Tap(run.Card(false));
    run.UntilClosed();
    run.LevelUp();
    run.Run(1.5);
    // Each round makes two picks, one before this check and one after it, so the count here is 1
    // in the first round and 3 in the second. A late claim that got through would push it higher.
    EXPECT_EQ(run.Taken(), ++shows);
    run.Tap(run.Card(false));
    run.UntilClosed();
    ++shows;
  }
}

TEST(UpgradeChoice, WithNothingLeftToOfferTheLevelIsConfirmedAndPlayGoesOn) {
  Choice run(0, OneUpgradeOnly());
  run.LevelUp();
  run.Tap("Card1");
  run.UntilClosed();
  // Outlasts the moment in which the first choice still counts as just closed; without it the
  // check of IsOpenOrJustClosed below would see that choice.
  run.Run(1.2);

  Object listener;
  bool isConfirmed = false;
  int screenEvents = 0;
  run.Service<IExperienceManager>().LevelUpApplied().Subscribe(&listener, [&] { isConfirmed = true; });
  auto& screen = run.Find<RandomUpgradesScreen>();
  // Subscribed after the first choice has closed, so that its own opening and closing are not
  // counted.
  screen.ScreenOpened.Subscribe(&listener, [&] { ++screenEvents; });
  screen.ScreenClosed.Subscribe(&listener, [&] { ++screenEvents; });
  run.Service<IExperienceManager>().ForceLevelUp();
  run.Until("the level's confirmation", [&] { return isConfirmed; });
  EXPECT_FALSE(run.IsOpen());
  EXPECT_FALSE(GameClock::IsPaused());
  EXPECT_EQ(screenEvents, 0) << "no screen was seen, so none opened or closed";
  EXPECT_FALSE(screen.IsOpenOrJustClosed()) << "a lifted finger is held back for a screen nobody saw";
  run.Back();
  EXPECT_TRUE(run.IsShown("PauseScreen"));
}

TEST(UpgradeChoice, CardsThatWereNotDealtAreHiddenAndNotClaimed) {
  Choice run(3, OneUpgradeOnly());
  run.OfferVideos();
  run.LevelUp();
  run.Tap(run.Card(false));
  run.UntilClosed();

  // The only listed upgrade was used up by the first choice, so the newly unlocked weapon is what
  // fills the single card of the next one.
  GameData::SetNew_UnlockedWeaponToPick("weapon.Rocket");
  run.LevelUp();
  run.Picture("upgrade_lone_card");
  EXPECT_TRUE(run.IsShown("Card1"));
  EXPECT_FALSE(run.IsShown("Card2") || run.IsShown("Card3"));
  run.Tap("TakeAll");
  run.WatchVideo();
  run.UntilClosed();
  // One pick from the first choice and one from the claim. The two hidden cards add nothing, even
  // if they still hold data from the earlier deal.
  EXPECT_EQ(run.Taken(), 2);
}

TEST(UpgradeChoice, ARerollDealsAgainUntilACardIsChosen) {
  Choice run;
  const auto hand = [&] {
    UpgradeList upgrades;
    for (auto* card : run.Find("UpgradeScreen").GetAllInChildren<RandomUpgradeButton>())
      upgrades.push_back(card->Data());
    return upgrades;
  };
  run.LevelUp();
  const UpgradeList first = hand();
  const Vec3 place = run.Find("Card1").LocalPosition();
  // A reroll is random and may deal the same hand again, so up to ten are tried before the hands
  // are compared.
  for (int i = 0; i < 10 && hand() == first; ++i) run.Find<RandomUpgradesScreen>().Reroll();
  const UpgradeList second = hand();
  ASSERT_EQ(Count(second), 3);
  EXPECT_NE(second, first);
  run.Run(0.7);
  EXPECT_EQ(run.Find("Card1").LocalPosition(), place);

  run.Tap("Card1");
  // Once a card is chosen a reroll must change nothing: the hand stays as it was and the chosen
  // upgrade is held once.
  run.Find<RandomUpgradesScreen>().Reroll();
  EXPECT_EQ(hand(), second);
  EXPECT_EQ(run.Service<IUpgradeManager>().GetUpgradeAmount(second[0]), 1);
}

TEST(UpgradeChoice, VideoOffersFallDueByStageAndLevel) {
  // Lists which of the levels 0 to 9 an offer is due at, for one stage.
  const auto levels = [](auto config, int stage) {
    std::vector<int> due;
    for (int level = 0; level < 10; ++level) {
      if (ToShowConfigFeature(config, stage, level)) due.push_back(level);
    }
    return due;
  };
  using Levels = std::vector<int>;
  EXPECT_EQ(levels(RandomUpgradesClaimAllConfig(), 1), Levels());
  EXPECT_EQ(levels(RandomUpgradesClaimAllConfig(), 2), Levels({4, 8}));
  EXPECT_EQ(levels(RandomUpgradesPowerfulUpgradesConfig(), 2), Levels());
  EXPECT_EQ(levels(RandomUpgradesPowerfulUpgradesConfig(), 3), Levels({5, 9}));
  // With a frequency of 0 the offer comes once, at the end of the grace period, while -1 below
  // makes it due at every level from there on.
  EXPECT_EQ(levels(RandomUpgradesClaimAllConfig{.frequency = 0}, 2), Levels({4}));
  EXPECT_EQ(levels(RandomUpgradesClaimAllConfig{.frequency = -1}, 2), Levels({4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(levels(RandomUpgradesClaimAllConfig{.stageGracePeriod = 9999}, 9998), Levels());
  // A negative frequency steps by its size, and a negative grace period still sets the phase:
  // counting from -2 in steps of 3 gives 1, 4 and 7.
  EXPECT_EQ(levels(RandomUpgradesClaimAllConfig{.stageGracePeriod = -1, .xpLevelGracePeriod = -2, .frequency = -3}, 0),
            Levels({1, 4, 7}));
  // Subtracting this grace period from a level does not fit in an int, so the distance needs a
  // wider type. The lowest int is even, which makes the even levels due in steps of 2.
  EXPECT_EQ(
      levels(RandomUpgradesClaimAllConfig{.xpLevelGracePeriod = std::numeric_limits<int>::min(), .frequency = 2}, 2),
      Levels({0, 2, 4, 6, 8}));
}

TEST(UpgradeChoice, KeyWordsAreReplacedEverywhereAndInOrder) {
  // Pairs are applied one after another, each to the result of the last: first "big hit and big
  // hit", then "huge hit and huge hit". The "hit" inside a replacement is not replaced again, and
  // the empty key is passed over.
  EXPECT_EQ(ReplaceKeyWords("hit and hit", {{"hit", "big hit"}, {"", "x"}, {"big", "huge"}}), "huge hit and huge hit");
}

}  // namespace
}  // namespace run
