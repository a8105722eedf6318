/*
 * Plays a stage to a win or a loss and checks what the end screen shows and what the stored
 * balances, cards and stage counters hold afterwards. Ending empties the currencies before the run
 * starts and its Win() brings the gains to fixed amounts, so balances of 120, 3 and 5 mean that
 * the run was paid exactly once. Gained currencies stay in the run's inventory until the player
 * leaves the screen, a watched video multiplies them, or the next start of the game makes up for a
 * run cut short.
 */
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/currencies/Currency.h"
#include "foundation/publisher/standin/StandInPublisher.h"
#include "progress/gamedata/GameData.h"
#include "progress/weapons/WeaponDataSO.h"
#include "run/core/Player.h"
#include "run/core/Settings.h"
#include "run/core/Weapon.h"
#include "run/screens/CardRewardDisplay.h"
#include "run/screens/GameEndScreen.h"
#include "support/Cards.h"
#include "support/Run.h"

namespace run {
namespace {

using support::CardsEver;

using Amounts = std::array<int, 3>;

// Coins, gems and hero shards, the order of every Amounts here.
Amounts Balances() {
  return {GameData::Currency_Coins()->GetStoredValue(), GameData::Currency_Gems()->GetStoredValue(),
          GameData::Currency_Hero()->GetStoredValue()};
}

const WeaponDataSO& Weapon(WeaponType type) { return *WeaponDataSO::NaiveGetWeaponData(type); }

/// A run with nothing in the bank that, once won, has earned 120 coins, 3 gems, 5 shards and 7 rocket cards.
struct Ending : support::Run {
  explicit Ending(int stage) : support::Run({.stage = stage, .sections = R"({"_duration": 10})"}) {
    // Emptied before the start, so that later balances are what this run paid and nothing else.
    for (Currency* currency : {GameData::Currency_Coins(), GameData::Currency_Gems(), GameData::Currency_Hero()}) {
      currency->SetValue(0);
    }
    Start();
    Lift();
  }

  IRewardsInventory& Gains() const { return Service<IRewardsInventory>(); }
  void Win() {
    // Winning adds the level's own reward, so only the rest is added here: with a reward of 50 it
    // would be 70, and the total is 120 on whichever stage.
    Gains().AddMoney(120 - Service<ISettingsManager>().GetCurrentLevelMetaData().MoneyReward);
    Gains().AddSkillTree(3);
    Gains().AddHeroShards(5);
    Gains().AddCards(WeaponType::Rocket, 7);
    // Raised by hand, in place of fighting the boss and playing the bonus phase.
    Raise(GameEventType::PostBossMinigameEnded);
    Until("the win screen", [&] { return IsShown("WinScreen"); });
  }
  void TapOnceShown(std::string_view button) {
    Until(button, [&] { return IsShown(button); });
    Tap(button);
  }
};

TEST(EndScreen, AWinIsCreditedReportedAndThereAfterARestart) {
  Ending run(0);
  run.Win();
  run.Run(3);
  run.Picture("win_first");
  EXPECT_EQ(run.TextOf("WinScreen/Coins/Amount"), "120");
  EXPECT_FALSE(run.IsShown("WinScreen/Multiply"));
  EXPECT_EQ(CardsEver(WeaponType::Rocket), 7);
  // Cards are paid as they are revealed, while the currencies wait until the player leaves.
  EXPECT_EQ(Balances(), Amounts({0, 0, 0}));
  EXPECT_TRUE(run.Analytics("interstitial").empty());

  run.Tap("WinScreen/Continue");
  // A second Continue right behind the tap must not pay again; 240 coins below would show it.
  run.Find<WinScreen>().Continue();
  run.Restart();
  EXPECT_EQ(Balances(), Amounts({120, 3, 5}));
  EXPECT_EQ(CardsEver(WeaponType::Rocket), 7);
  EXPECT_EQ(GameData::GetAchievementsQuestValues().GetOr("CoinsEarned"), 120);
  EXPECT_EQ(GameData::Stage_Current(), 1);
  EXPECT_EQ(GameData::GetStageAttempts(0), 1);
  EXPECT_EQ(GameData::GetStageAttempts(1), 0);
}

// A tally says which currency it counts by the name that the game gives it, whole and readable on every shape.
TEST(EndScreen, EachCurrencysTallyIsCaptionedByItsName) {
  Ending run(0);
  run.Win();
  run.Run(3);
  const std::pair<const char*, std::string_view> tallies[] = {{"WinScreen/Coins/Caption", kCoinsId},
                                                              {"WinScreen/Gems/Caption", kGemsId},
                                                              {"WinScreen/Shards/Caption", kHeroShardsId}};
  for (const IVec2 screen : {IVec2{540, 1200}, {540, 960}, {720, 960}}) {
    run.device.SetScreen(screen, screen.y > 1000 ? 48 : 0, screen.y > 1000 ? 24 : 0);
    // The layout gets a few frames to follow the new size before it is measured.
    run.Step(3);
    for (const auto& [caption, currency] : tallies) {
      SCOPED_TRACE(fmt::format("{} at {}x{}", caption, screen.x, screen.y));
      const Text& text = run.Find<Text>(caption);
      const TextLayout& layout = text.LaidOutIn(RectTransform::Of(text.Owner()).LaidOutRect().Size());
      EXPECT_EQ(text.Value(), CurrenciesData::GetCurrencyData(currency)->Name);
      EXPECT_FALSE(layout.Overflows());
      // Text may fit by shrinking, so the size that the layout chose is checked beside the
      // overflow.
      EXPECT_GE(layout.FontSize(), 32);
    }
  }
}

// The game closed halfway through the cards: those shown must not be paid again, nor the rest and the coins lost.
TEST(EndScreen, AGameThatStopsOnItCreditsTheRunOnceAtTheNextStart) {
  Ending run(0);
  run.Win();
  const auto gained = run.Gains().GetGainedCards();
  ASSERT_GE(gained.Count(), 2);
  // Stops in the middle of the reveal, with the first kind paid and the last not.
  run.Until("the first cards", [&] { return CardsEver(gained.begin()->first) > 0; });
  ASSERT_EQ(CardsEver(std::prev(gained.end())->first), 0) << "the last are still to come";

  // The first restart must pay what was outstanding, and the second must find nothing left to pay.
  for (int restart = 0; restart < 2; ++restart) {
    run.Restart();
    run.Until("the menu", [] { return Scenes::Find(kMenuScene) != nullptr; });
    EXPECT_EQ(Balances(), Amounts({120, 3, 5}));
    for (const auto& [type, cards] : gained) EXPECT_EQ(CardsEver(type), cards) << EnumName(type);
    EXPECT_EQ(GameData::GetAchievementsQuestValues().GetOr("CoinsEarned"), 120);
    EXPECT_EQ(GameData::Stage_Current(), 1);
    EXPECT_EQ(GameData::GetStageAttempts(0), 1);
    EXPECT_EQ(GameData::Stage_Pending(), (GameData::PendingStageCompletedData{true, true, true, 0}));
  }
}

TEST(EndScreen, AFingerOnItNeitherChargesNorFiresTheSuperWeaponBehind) {
  Ending run(0);
  run.Win();
  // The qualifier reaches the class, as plain Weapon here names the helper function above. The
  // local variable run does not hide the namespace in front of "::".
  const run::Weapon& super = *run.Service<IPlayerWeaponsManager>().GetSuperWeapon();
  const float charged = super.CooldownElapsed();
  run.Press({0.5f, 0.08f});
  // A second longer than a full charge takes, so that charging under the finger would have
  // completed.
  run.Run(super.CooldownDuration() + 1);
  EXPECT_FALSE(run.IsShown("Super/Ready"));
  run.Lift();
  run.Run(1);
  EXPECT_EQ(super.CooldownElapsed(), charged);
  EXPECT_TRUE(super.IsOnCooldown()) << "neither charged nor fired";
  EXPECT_FALSE(run.IsShown("Super/Ready"));
}

TEST(EndScreen, AVideoMultipliesAllButTheCards) {
  Ending run(3);
  const WeaponDataSO& maxed = Weapon(WeaponType::Kunai);
  // The last level has the index Count - 1. A weapon that has reached it shows no card, hence one
  // display fewer below than there are kinds gained.
  maxed.SetLevel(Count(maxed.UpgradeLevels()) - 1);
  for (const WeaponType type : WeaponDataSO::SIDE_WEAPONS) run.Gains().AddCards(type, 2);
  run.Win();
  EXPECT_EQ(run.Analytics("interstitial").size(), 1u);
  run.Run(3);
  run.Picture("win");
  EXPECT_EQ(run.TextOf("WinScreen/Factor"), "1.5x");
  EXPECT_EQ(Count(run.Find("WinScreen").GetAllInChildren<CardRewardDisplay>()),
            run.Gains().GetGainedCards().Count() - 1);
  const int cards = run.Gains().GetGainedCards().At(WeaponType::Rocket);

  run.Tap("WinScreen/Multiply");
  run.SkipVideo();
  // A video closed early pays nothing and leaves the offer open for another tap.
  EXPECT_EQ(Balances(), Amounts({0, 0, 0}));
  run.Tap("WinScreen/Multiply");
  run.WatchVideo();
  // Times 1.5, with halves going to the even number: 120 gives 180, 3 gives 4.5 and so 4, 5 gives
  // 7.5 and so 8.
  EXPECT_EQ(Balances(), Amounts({180, 4, 8}));
  EXPECT_EQ(CardsEver(WeaponType::Rocket), cards);
  run.WaitForFade();
  EXPECT_FALSE(Scenes::Find(kGameScene));
}

// However many weapons gained cards, each card is seen whole, on the narrowest shape and the widest.
TEST(EndScreen, EveryGainedCardLiesWithinTheScreen) {
  for (const std::size_t weapons : {std::size_t{5}, WeaponDataSO::UPGRADEABLE_WEAPONS.size()}) {
    Ending run(3);
    for (std::size_t i = 0; i < weapons; ++i) run.Gains().AddCards(WeaponDataSO::UPGRADEABLE_WEAPONS[i], 2);
    run.Win();
    run.Run(4);
    if (weapons == 5) run.Picture("win_six_cards");
    const auto cards = run.Find("WinScreen").GetAllInChildren<CardRewardDisplay>();
    // Win() adds rocket cards of its own, so there may be one card more than weapons.
    ASSERT_GE(cards.size(), weapons);
    for (const IVec2 screen : {IVec2{540, 1200}, {540, 960}, {720, 960}}) {
      run.device.SetScreen(screen);
      run.Step(3);
      // Starts empty at zero, so the first card is compared with the left edge and each later one
      // with its neighbour.
      Rect last{};
      for (const CardRewardDisplay* card : cards) {
        const Rect rect = RectTransform::Of(card->Owner()).ScreenRect();
        const std::string where = fmt::format("{} of {} at {}x{}", card->Owner().Path(), weapons, screen.x, screen.y);
        EXPECT_GE(rect.x, 0) << where;
        EXPECT_LE(rect.x + rect.width, static_cast<float>(screen.x)) << where;
        EXPECT_GE(rect.x, last.x + last.width) << where << " overlaps the one before";
        last = rect;
      }
    }
  }
}

// Once the run is over, the notice that progress is not being saved is told in full, clear of every word and button of
// the end screen.
TEST(EndScreen, TheNoticeThatProgressIsNotSavedStandsClearOfTheEndScreen) {
  const support::ExpectedLog warning("could not be written");
  Ending run(0);
  run.FailEverySave();
  run.Win();
  run.Run(3);
  run.Picture("win_unsaved");
  for (const IVec2 screen : {IVec2{540, 1200}, {540, 960}, {720, 960}}) {
    run.device.SetScreen(screen);
    run.Step(2);
    ASSERT_TRUE(run.IsShown("NotSaved/Stopped/Banner")) << screen.x << "x" << screen.y;
    const Rect notice = run.Find<RectTransform>("NotSaved/Stopped/Banner").ScreenRect();
    const auto overlaps = [&](const GameObject& object) {
      const Rect both = Intersection(notice, RectTransform::Of(const_cast<GameObject&>(object)).ScreenRect());
      // Areas that merely touch share no width or height and do not count.
      return both.width > 0 && both.height > 0;
    };
    for (const Text* text : run.Find("WinScreen").GetAllInChildren<Text>()) {
      // An empty text draws nothing, so the notice may cover it.
      EXPECT_FALSE(!text->Value().empty() && overlaps(text->Owner())) << text->Owner().Path();
    }
    for (const Button* button : run.Find("WinScreen").GetAllInChildren<Button>()) {
      EXPECT_FALSE(overlaps(button->Owner())) << button->Owner().Path();
    }
  }
}

TEST(EndScreen, AVideoAnsweredAfterLeavingCreditsNothingMore) {
  Ending run(1);
  StandInPublisher::Shared().videoFaults.answerDelay = 0.2f;
  run.Win();
  run.TapOnceShown("WinScreen/Multiply");
  // The video is over but its answer comes 0.2 s later, and leaving falls into that gap.
  run.Until("the video's end", [&] { return !run.IsVideoShowing(); });
  run.Find<WinScreen>().Continue();
  run.Run(1);
  EXPECT_EQ(Balances(), Amounts({120, 3, 5}));
  EXPECT_EQ(GameData::Stage_Current(), 2);
}

TEST(EndScreen, AnInterstitialMayFollowTheScreenOnceTheGracePeriodIsOver) {
  for (const int stage : {2, 3}) {
    Ending run(stage);
    // Written after the run has started, and still in force by the time the end screen opens.
    run.device.storage.files[StandInPublisher::kRemoteConfigFile] =
        R"({"FSInEndScreenConfig": {"ShowAtStartOfEndScreen": false, "ShowAfterEndScreen": true}})";
    run.Win();
    EXPECT_TRUE(run.Analytics("interstitial").empty());
    run.TapOnceShown("WinScreen/Continue");
    run.Until("the menu", [] { return !Scenes::Find(kGameScene); });
    // Stage 2 lies within the grace period and stage 3 is past it.
    EXPECT_EQ(Count(run.Analytics("interstitial")), stage == 3 ? 1 : 0);
    EXPECT_EQ(Balances(), Amounts({120, 3, 5}));
    EXPECT_EQ(GameData::Stage_Current(), stage + 1);
  }
}

// A grace period past every stage switches interstitials off; a factor past all measure pays what an integer holds.
TEST(EndScreen, RemoteValuesFarOutAreTakenAsTheyStand) {
  Ending run(3);
  run.device.storage.files[StandInPublisher::kRemoteConfigFile] =
      R"({"FSInStageConfig": {"GracePeriod": 9999}, "EndScreenRewardMultiplierConfig": {"multiplier": 1e30}})";
  run.Win();
  run.TapOnceShown("WinScreen/Multiply");
  run.WatchVideo();
  run.Until("the menu", [] { return !Scenes::Find(kGameScene); });
  EXPECT_TRUE(run.Analytics("interstitial").empty());
  constexpr int kMost = std::numeric_limits<int>::max();
  // 120 times 1e30 fits no int, so each amount stops at the largest one; the balances were 0, so
  // adding it does not overflow.
  EXPECT_EQ(Balances(), Amounts({kMost, kMost, kMost}));
  EXPECT_EQ(GameData::GetAchievementsQuestValues().GetOr("CoinsEarned"), kMost);
}

TEST(EndScreen, CardsNotYetRevealedAreCreditedOnLeaving) {
  Ending run(0);
  run.Win();
  // Win() returns as the screen appears, before the first rocket card is paid.
  ASSERT_EQ(CardsEver(WeaponType::Rocket), 0);
  run.Find<WinScreen>().Continue();
  EXPECT_EQ(CardsEver(WeaponType::Rocket), 7);
  run.WaitForFade();
  // The reveal that leaving cut short adds nothing later: 14 would be a second payment.
  EXPECT_EQ(CardsEver(WeaponType::Rocket), 7);
}

TEST(EndScreen, ALossPaysForTheShareOfTheStageThatWasReached) {
  Ending run(1);
  // Past the hero's invulnerable start, and about a third of the way through the ten seconds.
  run.RunGameTime(3);
  run.Service<IPlayerHealth>().TakeDamage(99);
  run.TapOnceShown("ReviveScreen/Skip");
  run.Until("the lose screen", [&] { return run.IsShown("LoseScreen"); });
  run.Run(3);
  run.Picture("lose");
  const float reached = run.Service<ISectionManager>().GetCurrentProgression();
  const int coins = run.Gains().GetGainedMoney();
  // Without these two guards the comparisons below could pass on a run that paid nothing or was
  // finished.
  ASSERT_GT(coins, 0);
  ASSERT_LT(reached, 1);
  // The share is cut, not rounded: 0.309 reads as 30%.
  EXPECT_EQ(run.TextOf("LoseScreen/Subtitle"), fmt::format("Reached {}%", static_cast<int>(reached * 100)));

  run.Tap("LoseScreen/Continue");
  EXPECT_EQ(Balances(), Amounts({coins, 0, 0}));
  EXPECT_EQ(GameData::Stage_Current(), 1);
  EXPECT_EQ(GameData::GetStageAttempts(1), 1);
}

// Through its whole entrance, at the narrowest and the widest phone shapes.
TEST(EndScreen, VictoryKeepsClearOfBothEdges) {
  for (const engine::IVec2 screen : {engine::IVec2{720, 1280}, engine::IVec2{720, 1680}}) {
    SCOPED_TRACE(screen.y);
    Ending run(1);
    run.device.SetScreen(screen);
    run.Win();
    const auto& title = run.Find<RectTransform>("WinScreen/Title");
    const float text = title.Owner().Get<Text>()->NaturalWidth();
    float widest = 0;
    // Stepping in the loop's header advances the frame even when the title is not active yet.
    for (int frame = 0; frame < 90; ++frame, run.Step()) {
      if (!title.Owner().IsActive()) continue;
      // The drawn width over the laid-out width is the whole scale at this frame, however the
      // entrance animates it.
      const float scale = title.ScreenRect().width / title.LaidOutRect().width;
      widest = std::max(widest, std::min(text, title.LaidOutRect().width) * scale);
    }
    // 4% on each side: at 720 wide that is 28.8, which leaves 662.4 for the title.
    const float margin = 0.04f * static_cast<float>(screen.x);
    EXPECT_GT(widest, 0);
    EXPECT_LT(widest, static_cast<float>(screen.x) - 2 * margin);
  }
}

// The coins are always shown, 0 included; the gems and shards only when there are some.
TEST(EndScreen, ALossThatEarnedNothingStillShowsItsCoins) {
  // So long a stage that 2.5 s of it earn no whole coin.
  support::Run run({.stage = 1, .sections = R"({"_duration": 100000})"});
  run.Start();
  run.RunGameTime(2.5f);
  run.Service<IPlayerHealth>().TakeDamage(99);
  run.Until("the revive offer", [&] { return run.IsShown("ReviveScreen"); });
  run.Tap("ReviveScreen/Skip");
  run.Until("the lose screen", [&] { return run.IsShown("LoseScreen"); });
  run.Run(3);
  ASSERT_EQ(run.Service<IRewardsInventory>().GetGainedMoney(), 0);
  EXPECT_TRUE(run.IsShown("LoseScreen/Coins"));
  EXPECT_FALSE(run.IsShown("LoseScreen/Gems"));
}

TEST(EndScreen, TheMultiplierIsCutToOneDecimal) {
  // 1.99 must not round up to 2, and 2.04 loses its zero to read 2x. 1.3f is stored just below
  // 1.3, so a bare cut could give 1.2.
  const std::pair<float, const char*> cases[] = {
      {1.5f, "1.5x"}, {2, "2x"}, {1.99f, "1.9x"}, {2.04f, "2x"}, {1.3f, "1.3x"}};
  for (const auto& [multiplier, label] : cases) EXPECT_EQ(FormatMultiply(multiplier), label);
}

}  // namespace
}  // namespace run
