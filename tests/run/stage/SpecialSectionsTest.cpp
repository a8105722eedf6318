/*
 * Plays an authored section, followed by an empty one, and checks how it goes by counting events,
 * asking which objects are shown and reading the hero's position. Where a section has to be played
 * well, a Bot steers it. Where the exact touch matters, the test calls Start first and then moves,
 * drags or lifts by itself. The safe zone is also tested alone, spawned from its template into a
 * run with an empty section.
 */
#include "run/core/GameClock.h"
#include "run/core/Player.h"
#include "run/core/RunState.h"
#include "support/Bot.h"
#include "support/Run.h"

namespace run {
namespace {

using enum GameEventType;

/// The section, and then an empty road.
support::Run::Setup Playing(std::string_view section) {
  // Doubled braces are the escapes of fmt, so "StackRush" gives "data/sections/StackRush",
  // {"_toSpawnPickables": false}: an asset path and then an inline section.
  return {.sections = fmt::format(R"("data/sections/{}", {{"_toSpawnPickables": false}})", section)};
}

Vec3 HeroPosition(const support::Run& run) { return run.Service<IPlayerHealth>().CurrentPosition(); }

TEST(SpecialSections, AStackRushIsWonByHoldingTheStacksOff) {
  support::Run run(Playing("StackRush"));
  support::Bot bot(run);
  // With a frenzy on its side the bot needs no luck.
  run.Raise(FrenzyStart);
  bot.PlayUntil("the thick of it", [] { return GameClock::CurrentGameTime() > 9; });
  run.Raise(FrenzyStart);
  run.Picture("section_stack_rush");
  bot.PlayUntil(
      "the next section", [&] { return run.CountOf(SectionEnded) == 1; }, 40);
  // The rush has to be announced once and won once; a loss next to the win would fail here too.
  EXPECT_EQ(run.CountOf(StackRushStarted), 1);
  EXPECT_EQ(run.CountOf(StackRushSucceed), 1);
  EXPECT_EQ(run.CountOf(StackRushFailed), 0);
}

TEST(SpecialSections, AStackRushIsLostOnceByTheFirstStackToArrive) {
  support::Run run(Playing("StackRush"));
  run.Start();
  run.Lift();
  run.UntilEvent(SectionEnded, 15);
  // Ten more seconds after the end give later stacks the time to arrive, so a second
  // StackRushFailed would be counted.
  run.RunGameTime(10);
  EXPECT_EQ(run.CountOf(StackRushFailed), 1);
  EXPECT_EQ(run.CountOf(StackRushSucceed), 0);
  EXPECT_FALSE(run.IsShown("SafeZone"));
}

TEST(SpecialSections, ASafeZoneThatIsSwitchedOffNeitherStartsNorTests) {
  // Each pair is the time of the switch-off and the starts expected by then: none after 1 second,
  // one after 2.5.
  for (const auto& [offAfter, starts] : {std::pair(1.f, 0), {2.5f, 1}}) {
    support::Run run({.sections = "{}"});
    GameObject& zone = run.Spawn(R"({"extends": "templates/formations/special/SafeZone"})");
    run.RunGameTime(offAfter);
    zone.SetActive(false);
    run.Spawn(R"({"layer": 7, "SphereCollider": {}})");
    run.RunGameTime(2);
    run.Raise(SectionTimerEnded);
    EXPECT_EQ(run.CountOf(StackRushStarted), starts);
    // Counts cannot be negative, so a sum of 0 means neither verdict came, neither from the new
    // collider nor from the end of the section timer.
    EXPECT_EQ(run.CountOf(StackRushFailed) + run.CountOf(StackRushSucceed), 0);
  }
}

TEST(SpecialSections, TheSlingshotThrowsOnceAndHandsTheHeroBack) {
  support::Run run(Playing("Slingshot"));
  run.Start();
  run.Until("the hero to be seated", [&] { return run.IsShown("Slingshot/Guide"); });
  run.Move({0.1f, 0.3f});
  run.Run(0.2);
  EXPECT_NEAR(HeroPosition(run).x, -0.8f, 0.001f);
  run.Picture("section_slingshot");

  run.Lift();
  // The pull went left, to x -0.8, so the throw has to go the other way, beyond x 1.4.
  run.Until(
      "the far right", [&] { return HeroPosition(run).z > 3.5f && HeroPosition(run).x > 1.4f; }, 1);
  run.UntilEvent(SectionEnded);
  // An ordinary drag to the left moves the hero again after the section, which shows that the
  // slingshot has let go of the controls.
  run.Drag({0.5f, 0.3f}, {0.3f, 0.3f});
  run.Run(0.5);
  EXPECT_NEAR(Distance(HeroPosition(run), Vec3(-1.21f, 0, -2)), 0, 0.01f);
}

TEST(SpecialSections, NoTouchOfAPopupLetsTheSlingshotGo) {
  support::Run run(Playing("Slingshot"));
  run.Start();
  run.Until("the hero to be seated", [&] { return run.IsShown("Slingshot/Guide"); });
  run.Back();
  run.Until("the popup", [&] { return run.IsShown("PauseScreen"); });
  // This lift happens under the popup, and the tap on Continue below brings a release of its own.
  // Neither may count as letting the slingshot go.
  run.Lift();
  EXPECT_TRUE(run.IsShown("Slingshot/Guide"));
  run.Tap("PauseScreen/Continue");
  run.RunGameTime(0.3f);
  EXPECT_TRUE(run.IsShown("Slingshot/Guide"));

  run.Drag({0.5f, 0.3f}, {0.4f, 0.3f});
  run.Step();
  EXPECT_FALSE(run.IsShown("Slingshot/Guide"));
}

TEST(SpecialSections, AWellAimedSlingshotSweepsUpItsColumn) {
  support::Run run(Playing("Slingshot"));
  support::Bot bot(run);
  bot.PlayUntil(
      "the far end", [&] { return HeroPosition(run).z > 3.6f; }, 10);
  run.Run(0.6);
  // A null result means that no IInteractable is left anywhere under the column.
  EXPECT_EQ(run.Find("Slingshot/Column").GetInChildren<IInteractable>(), nullptr);
  EXPECT_GT(run.Service<IRewardsInventory>().GetGainedMoney(), 0);
}

TEST(SpecialSections, TrampolinesCarryTheHeroOverTheFences) {
  support::Run run(Playing("Trampolines"));
  support::Bot bot(run);
  bot.PlayUntil(
      "the top of a jump", [&] { return run.Find("Square/Figure").Position().y > 1.45f; }, 15);
  run.Picture("section_trampoline");
  bot.PlayUntil(
      "the next section", [&] { return run.CountOf(SectionEnded) == 1; }, 60);
  EXPECT_EQ(run.CountOf(PlayerTakenDamage), 0);
  // Once the jumps are over the hero must be back at z -2, not where a trampoline left him.
  EXPECT_NEAR(HeroPosition(run).z, -2, 0.001f);
}

TEST(SpecialSections, MissingTheTrampolineMeansTheSpikes) {
  support::Run run(Playing("Trampolines"));
  run.Start();
  run.Move({0.9f, 0.3f});
  // Waiting for the damage is the whole check, with 11 as its limit.
  run.UntilEvent(PlayerTakenDamage, 11);
}

}  // namespace
}  // namespace run
