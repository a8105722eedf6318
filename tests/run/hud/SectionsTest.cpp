/*
 * Plays whole sections from start to end and judges them by event counts or coins. A row of kCases
 * names the section, its banner, a plan that steers the hero and the outcome to expect. The test
 * asks the plan where to go, moves the finger a little that way, steps the game and repeats until
 * the end event comes. Then it checks the outcome and, unless the boss section was played, that
 * the panels are gone and the weapons work again.
 */
#include "run/core/Damage.h"
#include "run/core/Player.h"
#include "run/hud/HudRun.h"
#include "run/pickups/PickableItem.h"

namespace {

using namespace run;
using namespace support;
using enum GameEventType;

/// Where across the road the finger takes the hero next.
using Plan = float (*)(const RunDriver&);

float Middle(const RunDriver&) { return 0; }

// Thing may be an interface such as IDamageable, so the owner is reached by a cast to Component.
template <class Thing>
std::vector<Vec3> PlacesOf(const RunDriver& game) {
  std::vector<Vec3> places;
  for (Thing* thing : game.Service<Container>().Root().GetAllInChildren<Thing>()) {
    const Vec3 place = dynamic_cast<Component&>(*thing).Owner().Position();
    // Leaves out what has already gone by, or the finger would chase things that can no longer be
    // met.
    if (place.z > -2.6f) places.push_back(place);
  }
  // Things at the same distance keep their order, so the choice between them does not flip from
  // glance to glance.
  std::stable_sort(places.begin(), places.end(), [](Vec3 a, Vec3 b) { return a.z < b.z; });
  return places;
}

template <class Thing>
float Nearest(const RunDriver& game) {
  const std::vector<Vec3> places = PlacesOf<Thing>(game);
  return places.empty() ? 0 : places.front().x;
}

struct SectionCase {
  const char* name;
  const char* section;
  const char* banner;
  /// Without one the finger stays off the screen.
  Plan plan;
  bool (*isOutcome)(const RunDriver&);
};

// PrintToStringParamName makes the test names out of this, so the names must be unique and hold
// only letters, digits and underscores.
void PrintTo(const SectionCase& each, std::ostream* out) { *out << each.name; }

// The count has to match exactly: zero means that the event must not come, and a second one fails
// a case that expects one.
template <GameEventType kEvent, int kTimes = 1>
bool Came(const RunDriver& game) {
  return game.CountOf(kEvent) == kTimes;
}

bool IsRicher(const RunDriver& game) { return GainedCoins(game) > 0; }
bool IsHurt(const RunDriver& game) { return game.CountOf(PlayerTakenDamage) > 0; }

const SectionCase kCases[] = {
    {"PinataBroken", "PinataParty", "PinataBanner", Nearest<IDamageable>, Came<PinataKilled>},
    {"PinataMissed", "PinataParty", "PinataBanner", nullptr, Came<PinataKilled, 0>},
    {"RushHeld", "StackRush", "StackRushBanner", Nearest<IDamageable>, Came<StackRushSucceed>},
    {"RushLost", "StackRush", "StackRushBanner", nullptr, Came<StackRushFailed>},
    {"SpikesDodged", "SpikeSlalom", "DodgeBanner", Nearest<PickableItem>, Came<PlayerTakenDamage, 0>},
    {"SpikesHit", "SpikeSlalom", "DodgeBanner", Middle, IsHurt},
    {"CoinsGathered", "CoinRiver", "PickupsBanner", Nearest<PickableItem>, IsRicher},
    {"GatesPassed", "Gateway", "GatesBanner", Nearest<IDamageable>, Came<PlayerDied, 0>},
    {"BossBeaten", "CrabFight", "BossBanner", Nearest<IDamageable>, Came<GameWon>},
};

class Sections : public testing::TestWithParam<SectionCase> {};

TEST_P(Sections, PlaysToItsEnd) {
  const SectionCase& each = GetParam();
  // The banner also marks the section that is played last, with no other after it, and that ends
  // the stage.
  const bool isLast = std::string_view(each.banner) == "BossBanner";
  RunDriver game(QuietRun(fmt::format(R"("data/sections/{}"{})", each.section, isLast ? "" : ", {}")));
  // These are about how a section ends, not about balance: spare hearts and frenzy stand in for a run's upgrades.
  game.Service<IPlayerHealth>().AddHealthPoints(7);
  game.Start();
  if (!each.plan) game.Lift();
  game.Run(0.5);
  EXPECT_TRUE(game.IsShown(each.banner));
  if (each.plan) game.Picture(fmt::format("section_{}_banner", each.name));

  const GameEventType end = isLast ? StageEnded : SectionEnded;
  float finger = 0.5f;
  for (int glance = 0; game.CountOf(end) == 0; ++glance) {
    ASSERT_LT(glance, 900) << "the section does not end";
    if (each.plan) {
      // The error is measured afresh at each glance, and one glance moves the finger by at most an
      // eighth of the screen. A thing at 3 with the hero bound for 0.5 gives 2 - 0.5 = 1.5, cut to
      // 1, so the finger goes from 0.5 to 0.625.
      const float offset = Clamp(each.plan(game), -2, 2) - game.Service<IPlayerMovementTarget>().CurrentPosition().x;
      finger += Clamp(offset, -1, 1) / 8;
      game.Move({finger, 0.3f});
      if (glance % 50 == 0 && !game.Service<IPlayerWeaponsManager>().IsWeaponsDisabled().Value())
        game.Raise(FrenzyStart);
    }
    game.Step(5);
    // A section that ends within 60 glances leaves no such picture.
    if (glance == 60) game.Picture(fmt::format("section_{}", each.name));
  }
  EXPECT_TRUE(each.isOutcome(game));

  if (isLast) return;
  // The timer stays up for about a second after its end, so an earlier look would still find it.
  game.RunGameTime(1.2);
  for (const char* panel : {"Timers/Timer", "PinataPanel", "RushPanel", each.banner}) {
    EXPECT_FALSE(game.IsShown(panel)) << panel;
  }
  EXPECT_FALSE(game.Service<IPlayerWeaponsManager>().IsWeaponsDisabled().Value());
}

INSTANTIATE_TEST_SUITE_P(Hud, Sections, testing::ValuesIn(kCases), testing::PrintToStringParamName());

}  // namespace
