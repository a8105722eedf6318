/*
 * Guards what must not happen in a calm frame: writes to the save and heap allocations. The
 * allocation test lets a bot play a heavy run and replaces the frame runner, so that each frame is
 * measured between two censuses. Frames in which the census changes or a section starts are left
 * out.
 */
#include "engine/graphics/Graphics.h"
#include "support/AllocationCounter.h"
#include "support/Bot.h"
#include "support/Census.h"
#include "support/HeavyRun.h"

namespace {

using namespace engine;
using support::Census;

TEST(QuietFrames, AnIdleHubAndAWaitingRunLeaveTheSaveAlone) {
  const auto expectNoWrite = [](support::Game& game) {
    // Two seconds for pending writes to settle. The storage is then emptied, so any file found
    // later was written while idle.
    game.Run(2);
    game.device.storage.files.clear();
    game.Run(3);
    EXPECT_TRUE(game.device.storage.files.empty());
  };
  {
    support::Game game;
    game.EnterMenu();
    expectNoWrite(game);
  }
  support::Run run;
  expectNoWrite(run);
}

TEST(QuietFrames, AFrameOfARealRunInWhichNothingComesOrGoesAllocatesNothing) {
  int quiet = 0;
  std::vector<std::int64_t> allocating;
  // The first pass stocks the recycler, which would otherwise depend on the tests that ran before.
  for (int pass = 0; pass < 2; ++pass) {
    support::HeavyRun run({.stage = 2});
    support::Bot bot(run);
    const auto play = [&](double seconds) {
      const double end = run.device.Seconds() + seconds;
      bot.PlayUntil("time to pass", [&] { return run.device.Seconds() > end; });
    };
    Graphics::BuildFrame();
    play(5);

    // Cleared in each pass, so only the second one, with the recycler stocked, is judged.
    quiet = 0;
    allocating.clear();
    Census last = Census::Take();
    run.frameRunner = [&](Runtime& runtime) {
      const int sections = run.CountOf(run::GameEventType::SectionStarted);
      const support::AllocationCounter allocations;
      runtime.Frame();
      Graphics::BuildFrame();
      // Read before the next census is taken, so that the census cannot add to the frame's count.
      const long count = allocations.Count();
      const std::size_t before = std::exchange(last, Census::Take()).fingerprint;
      if (last.fingerprint != before || run.CountOf(run::GameEventType::SectionStarted) != sections) return;
      ++quiet;
      if (count > 0) allocating.push_back(Time::FrameCount());
    };
    play(15);
  }
  // Without enough quiet frames the empty list below would prove nothing.
  EXPECT_GT(quiet, 100);
  EXPECT_EQ(allocating, std::vector<std::int64_t>());
}

}  // namespace
