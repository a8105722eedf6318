#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#endif

#include "campaign/TypicalPlayer.h"
#include "endurance/Seeds.h"
#include "endurance/WayHome.h"
#include "foundation/app/LevelLoader.h"
#include "progress/gamedata/GameData.h"
#include "run/core/GameEvents.h"
#include "run/screens/PauseScreen.h"
#include "support/Bot.h"

namespace endurance {
namespace {

using namespace run;

/// Without what the device has recorded, which a real one would not keep in memory.
long BytesInUse(support::Game& game) {
  game.device.storage.files.clear();
  game.device.haptics = std::vector<Haptic>();
#if __has_feature(address_sanitizer)
  return static_cast<long>(__sanitizer_get_current_allocated_bytes());
#else
  return 0;
#endif
}

/// By turns won, lost and left.
void PlayOneRun(support::Game& game, int run) {
  StartRun(game);
  const double end = game.device.Seconds() + Effort(2, 12);
  support::Bot(game, run).PlayUntil("a few seconds to pass", [&] { return game.device.Seconds() > end; });
  game.Lift();
  auto& bus = Scenes::Find(kGameScene)->Services().Resolve<IGameEventManager>();
  if (run % 3 != 0) {
    bus.RaiseEvent(run % 3 == 1 ? GameEventType::GameWon : GameEventType::GameLost);
    game.Step(30, 0.1);
    // A lost run opens no more popups, so it leaves as the pause screen's button would.
    if (run % 3 == 2) game.Find<PauseScreen>().ReturnToMenu();
  }
  ReturnToHub(game);
}

TEST(Endurance, RunAfterRunTakesNoMoreMemory) {
#if !__has_feature(address_sanitizer)
  // The system's allocator counts its own rounding and wanders by a kilobyte a run.
  GTEST_SKIP() << "it needs the address sanitizer's count of the bytes in use";
#endif
  constexpr int kSettlingRuns = 10;
  // Now and then a list has its busiest frame yet and doubles. A leak shows as growth in run after run.
  constexpr long kSlack = 32 * 1024;
  // The save's counters gain digits.
  constexpr long kNoise = 15;
  const int laterRuns = Effort(15, 190);

  support::Game game([] {
    GameData::SetStage_Current(20);
    GameData::SetStage_Selected(2);
    campaign::EquipFor(21);
  });
  ReturnToHub(game);
  int run = 0;
  while (run < kSettlingRuns) PlayOneRun(game, ++run);

  const long settled = BytesInUse(game);
  long bytes = settled;
  int rises = 0;
  while (run < kSettlingRuns + laterRuns) {
    PlayOneRun(game, ++run);
    const long before = std::exchange(bytes, BytesInUse(game));
    rises += bytes > before + kNoise;
  }
  fmt::print("{} bytes after {} runs, {} after {}\n", settled, kSettlingRuns, bytes, run);
  EXPECT_LE(bytes, settled + kSlack);
  EXPECT_LT(rises, laterRuns / 3);
}

}  // namespace
}  // namespace endurance
