/*
 * Plays one game per seed with random touches and fails if a balance drops below zero, an
 * exception escapes or the hub cannot be reached after a round. The frame runner sees each frame
 * that it runs for the game, so it both checks the balances and counts the frames that end a
 * round.
 */
#include "endurance/RandomFinger.h"

#include "campaign/TypicalPlayer.h"
#include "endurance/Seeds.h"
#include "endurance/WayHome.h"
#include "progress/gamedata/GameData.h"

namespace endurance {
namespace {

using namespace progress;

std::array<Currency*, 3> Balances() {
  return {GameData::Currency_Coins(), GameData::Currency_Gems(), GameData::Currency_Hero()};
}

/// A newcomer, or somebody further on who may have gone back to a stage that even this finger can win.
void PrepareAnyPlayer(std::uint64_t seed) {
  if (seed % 4 == 0) return;
  Random random(seed);
  const int stage = random.Range(1, campaign::kListedStages);
  GameData::SetStage_Current(stage);
  // Odd seeds select an early stage, while even ones that get this far, such as 2 and 6, stay on
  // the furthest.
  GameData::SetStage_Selected(seed % 2 ? random.Range(0, std::min(stage, 8)) : stage);
  campaign::EquipFor(stage + 1);
  for (Currency* balance : Balances()) balance->SetValue(1 << random.Range(4, 18));
}

TEST(Endurance, ARandomFingerBreaksNothingAndAlwaysHasAWayBackToTheHub) {
  constexpr int kRounds = 4;
  const int framesPerRound = Effort(400, 2500);
  int frames = 0;
  ForSeeds(Effort(2, 200), [&](std::uint64_t seed) {
    support::Game game({.prepareSave = [seed] { PrepareAnyPlayer(seed); }, .seed = seed});
    game.frameRunner = [&](Runtime& runtime) {
      runtime.Frame();
      ++frames;
      for (const Currency* balance : Balances()) {
        if (std::min(balance->GetValue(), balance->GetStoredValue()) < 0)
          throw std::runtime_error("a balance is negative");
      }
    };

    RandomFinger finger(game, seed);
    for (int round = 0; round < kRounds; ++round) {
      if (round == kRounds - 1) StartRun(game);
      // Counted from the present total, since the frames spent in `ReturnToHub` and `StartRun` are
      // added to it too.
      const int end = frames + framesPerRound;
      while (frames < end) finger.Act();
      ReturnToHub(game);
    }
  });
  fmt::print("{} frames\n", frames);
}

}  // namespace
}  // namespace endurance
