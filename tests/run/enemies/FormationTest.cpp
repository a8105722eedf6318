/*
 * The tests check formations at two levels. Organizers and movers run in a bare Sandbox on groups
 * built by Group, where IsAt compares a child with a place worked out beforehand. Whole formations
 * run in a Field with real members, to check retiring, pooling, spacing and the limits of the
 * road. Movers need a GameClock in their sandbox because their positions follow game time.
 */
#include "Field.h"
#include "engine/core/ContentFiles.h"
#include "engine/physics/Collider.h"
#include "run/core/GameClock.h"
#include "run/core/Player.h"
#include "run/enemies/formations/EnemyEntrance.h"
#include "run/enemies/formations/Organizers.h"
#include "support/Sandbox.h"

namespace {

using namespace run;
using support::Field;

/// An object with those components and that many bare children.
std::string Group(std::string_view components, int children) {
  // The children are named C0, C1 and so on, with a comma before all but the first. Doubled braces
  // print as single ones, so two children give "C0": {}, "C1": {} inside the children object.
  std::string list;
  for (int i = 0; i < children; ++i) list += fmt::format(R"({}"C{}": {{}})", i ? "," : "", i);
  return fmt::format(R"({{{}, "children": {{{}}}}})", components, list);
}

// A place counts as reached within 0.03, which allows for expected values rounded to two decimals.
// A failure reports the real position.
testing::AssertionResult IsAt(const GameObject& object, Vec3 expected) {
  const Vec3 at = object.Position();
  if (Distance(at, expected) < 0.03f) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "it is at " << at.x << ", " << at.y << ", " << at.z;
}

TEST(Formation, OrganizersPlaceChildrenBySiblingOrder) {
  struct Case {
    const char* organizer;
    int children, child;
    Vec3 place;
  };
  // The places follow from the sibling index. With the centre filled, child 8 of the asterisk is 2
  // from the middle at 60 degrees, since 1 and 1.73 are the sides of that triangle. In the last
  // case C1 is excluded and uses up no position, so C2 gets the second one, where the single
  // number 2 stands for all three axes.
  const Case cases[] = {
      {R"("AsteriskChildOrganizer": {"_fillCenter": true})", 13, 0, {0, 0, 0}},
      {R"("AsteriskChildOrganizer": {"_fillCenter": true})", 13, 8, {1, 0, 1.73f}},
      {R"("CircleChildOrganizer": {})", 3, 0, {-0.87f, -4.92f, 0}},
      {R"("CircularOrganizer": {})", 4, 1, {0, 0, 5}},
      {R"("ConcentricCirclesLayout": {})", 8, 7, {1.77f, 0, 0.93f}},
      {R"("ConcentricCirclesCenterDistanceLayout": {})", 14, 13, {3, 0, 0}},
      {R"("GridFixedOrganizer": {})", 8, 7, {0, 0, 1.5f}},
      {R"("GridFixedOrganizer": {"_toReverse": true})", 3, 2, {-3, 0, 3}},
      {R"("GridFixedOrganizer": {"_numRows": 1, "_numColumns": 2})", 3, 2, {0, 0, 0}},
      {R"("PlusOrganizer": {})", 6, 4, {-1, 0, 0}},
      {R"("PlusOrganizer": {})", 6, 5, {0, 0, 2}},
      {R"("ManualPositionsOrganizer": {"_positions": [1, 2], "_excluded": ["C1"]})", 4, 2, {2, 2, 2}},
  };
  // One sandbox serves all cases. The groups have no position of their own, so the world positions
  // read by IsAt equal the local ones.
  support::Sandbox sandbox;
  for (const Case& each : cases) {
    GameObject& group = sandbox.Spawn(Group(each.organizer, each.children));
    group.Get<ILayoutOrganizer>()->Apply();
    EXPECT_TRUE(IsAt(group.Child(each.child), each.place)) << each.organizer;
  }
}

// Children that share a cell collapse into one entry of the set, so 25 entries for 25 children
// mean that no cell was used twice.
TEST(Formation, ARandomGridUsesEachCellOnce) {
  support::Sandbox sandbox;
  GameObject& group = sandbox.Spawn(Group(R"("GridRandomOrganizer": {})", 25));
  group.Get<ILayoutOrganizer>()->Apply();
  std::set<std::pair<float, float>> cells;
  for (const GameObject* child : group.Children()) cells.emplace(child->Position().x, child->Position().z);
  EXPECT_EQ(cells.size(), 25u);
}

// A distance of 0 between circles leaves no radius to place children on. The layout must log this
// and still give a usable place, here 2 straight ahead for the third child.
TEST(Formation, RingsWithoutRoomSaySoOnceAndFallBack) {
  support::Sandbox sandbox;
  const support::ExpectedLog error("have no room");
  GameObject& group = sandbox.Spawn(Group(R"("ConcentricCirclesLayout": {"_distanceBetweenCircles": 0})", 3));
  group.Get<ILayoutOrganizer>()->Apply();
  sandbox.Step();
  EXPECT_TRUE(IsAt(group.Child(2), {0, 0, 2}));
}

TEST(Formation, MoversAreWhereGameTimePutsThem) {
  struct Case {
    const char* mover;
    float seconds;
    int child;
    Vec3 place;
  };
  // Speeds are per step of 0.02 seconds, so 1.8 degrees turn a child by 90 in one second, from
  // straight ahead to the right. A speed of 0.02 covers 1 unit a second: in the third mover that
  // goes to its limit of 1 and about halfway back after 1.52 seconds.
  const Case cases[] = {
      {R"("AutoRotateGameClock": {"_speed": [0, 1.8, 0]})", 1, 1, {1, 0, 0}},
      {R"("AutoRotatePingPongGameClock": {})", 4.5f, 1, {1, 0, 0}},
      {R"("AutoRotatePingPongGameClock": {})", 6.5f, 1, {0.71f, 0, 0.71f}},
      {R"("MoveXWithinMinMax": {"_speed": 0.02, "_max": 1})", 1.52f, 0, {0.51f, 0, 0}},
      {R"("MoveXWithinRange": {"_speed": 0.02, "_startRight": false})", 2.5f, 0, {0.49f, 0, 0}},
      {R"("MoveColumnAsideDescending": {"_speed": 0.02})", 1.4f, 1, {1, 0, 1}},
      {R"("MoveRowUpDown": {})", 0.26f, 1, {0, 0, 1.75f}},
      {R"("EnemyEntrance": {})", 3, 0, {0, 0, -1}},
      {R"("CurveLayout": {"_points": [0, [9, 0, 0]]}, "StartOffsetAnimator": {"_speed": 0.02})", 1, 0, {1, 0, 0}},
      {R"("CurveLayout": {"_points": [0, [9, 0, 0]]}, "CurvedStartOffsetAnimator": {"_endValue": 4})", 3, 0, {4, 0, 0}},
  };
  for (const Case& each : cases) {
    support::Sandbox sandbox(R"({"GameClock": {}})");
    GameObject& group = sandbox.Spawn(Group(each.mover, 2));
    // Child 1 is moved one unit forward because a rotation would not show on a child that sits at
    // the centre.
    group.Child(1).SetLocalPosition(kForward);
    // Stopping 0.01 early keeps rounding in the clock from adding one step too many.
    sandbox.Until("the time", [&] { return GameClock::CurrentGameTime() > each.seconds - 0.01f; });
    // Half a second more passes under a pause. A mover driven by real time would leave its place
    // here and fail.
    GameClock::Pause();
    sandbox.Run(0.5);
    EXPECT_TRUE(IsAt(group.Child(each.child), each.place)) << each.mover;
  }
}

// The object moves 1 unit in a second while on and none while off. Back on, it covers 1 unit
// again, without making up for the time it missed. The limit of 9 keeps it from turning.
TEST(Formation, AMoverRestsWhileItIsSwitchedOff) {
  support::Sandbox sandbox(R"({"GameClock": {}})");
  GameObject& group = sandbox.Spawn(R"({"MoveXWithinMinMax": {"_speed": 0.02, "_max": 9}})");
  for (const bool isOn : {true, false, true}) {
    const float before = group.Position().x;
    group.SetActive(isOn);
    sandbox.Run(1);
    EXPECT_NEAR(group.Position().x - before, isOn ? 1 : 0, 0.03);
  }
}

TEST(Formation, RetiresWhenItsLastMemberDies) {
  Field game;
  EnemiesLayout& layout = game.Form("Block", Field::Many(4));
  const auto members = Field::Stacks(layout);
  // Colours alternate within the block: members 0 and 3 match, while neighbours 0 and 1 differ.
  EXPECT_EQ(members[0]->Color(), members[3]->Color());
  EXPECT_NE(members[0]->Color(), members[1]->Color());
  int retired = 0;
  layout.Disabled().Subscribe(&layout, [&] { ++retired; });
  for (EnemyStackHealth* member : members) {
    // This is checked before each of the four hits, so the single retirement can come only from
    // the last one.
    EXPECT_EQ(retired, 0);
    member->TakeDamage(1000);
  }
  EXPECT_EQ(retired, 1);
  EXPECT_FALSE(layout.Owner().IsActive());
}

TEST(Formation, ARetiredOneLetsGoOfMembersThatAnotherNowHas) {
  Field game;
  EnemiesLayout& old = game.Form("bosses/Crab", Field::Many(2));
  const auto guards = Field::Stacks(old);
  old.StartDisable();
  EnemiesLayout& next = game.Form("Pair", Field::Many(2, 1, EnemyType::Armored));
  // The new pair must receive the very stacks that guarded the old formation, or the old one would
  // have nothing to take away wrongly.
  ASSERT_EQ(Field::Stacks(next), guards);

  // The old formation is told to retire a second time and the boss is reported killed. Neither may
  // touch stacks that now belong to another formation.
  old.StartDisable();
  game.Raise(GameEventType::BossKilled);
  EXPECT_EQ(Field::Stacks(next), guards);
}

TEST(Formation, AFillerKeepsADeadMembersPlace) {
  Field game;
  EnemiesLayout& layout = game.Form("Pulse", Field::Many(4));
  const auto members = Field::Stacks(layout);
  members[1]->TakeDamage(1000);
  game.Run(0.2);
  // Without a filler, member 2 would move up to index 1 and the ring would close into three
  // places.
  EXPECT_EQ(members[2]->Owner().SiblingIndex(), 2);
  // With four places kept, members 0 and 2 lie opposite each other, so their local positions add
  // up to about zero. Three even places would not do that.
  EXPECT_LT(Length(members[0]->Owner().LocalPosition() + members[2]->Owner().LocalPosition()), 0.01f);
}

// The numbers are the most members that docs/formations.md allows.
TEST(Formation, EveryOneStaysOnTheRoadAndGivesEachMemberAPlace) {
  const std::pair<const char*, int> formations[] = {
      {"Pair", 2},     {"Row", 5},      {"Wall", 6},      {"Column", 4},     {"Block", 4},       {"Square", 9},
      {"Grid", 10},    {"Phalanx", 15}, {"Honeycomb", 9}, {"Scatter", 10},   {"Wedge", 7},       {"Slant", 5},
      {"Arc", 6},      {"Flanks", 6},   {"Plus", 9},      {"Ring", 9},       {"Rosette", 19},    {"BombRing", 8},
      {"Sway", 2},     {"Patrol", 4},   {"Sweeper", 9},   {"Wave", 5},       {"Seesaw", 5},      {"Tail", 5},
      {"Carousel", 9}, {"Halo", 10},    {"Windmill", 7},  {"Pulse", 6},      {"Conveyor", 10},   {"Snake", 6},
      {"Swoop", 4},    {"CoinLine", 6}, {"CoinRing", 8},  {"CoinTrail", 10}, {"ZapperCross", 9}, {"UrchinNest", 7},
      {"Spikes", 0},   {"SpikeGap", 0}, {"Saw", 0},       {"Rocks", 0},      {"Chicane", 0},     {"Cache", 0},
  };
  Field game;
  for (const auto& [name, count] : formations) {
    EnemiesLayout& layout = game.Form(name, Field::Many(count), {0, 0, 1.5f}, 6);
    const auto bodies = layout.Owner().GetAllInChildren<Collider>();
    // Each member needs a collider. Formations with no members are made of props, so at least one
    // is required of them.
    EXPECT_GE(Count(bodies), std::max(count, 1)) << name;
    // The closest distance starts at 1, so a formation with a single collider passes the spacing
    // check.
    float widest = 0, closest = 1;
    // Sixty steps of 0.1 follow the moving formations through their patterns, since a clash may
    // occur at just one moment.
    for (int step = 0; step < 60; ++step) {
      game.Step(1, 0.1);
      if (step == 10) game.Picture(fmt::format("formation_{}", name));
      for (const Collider* body : bodies) {
        widest = std::max(widest, std::abs(body->Owner().Position().x));
        for (const Collider* other : bodies) {
          // An object and its own child may share a place, so such pairs are left out of the
          // spacing check.
          if (other == body || other->Owner().IsWithin(body->Owner()) || body->Owner().IsWithin(other->Owner()))
            continue;
          closest = std::min(closest, Distance(body->Owner().Position(), other->Owner().Position()));
        }
      }
    }
    EXPECT_LT(widest, 2.15f) << name;
    EXPECT_GT(closest, 0.55f) << name;
    // The formation is retired so that its members return before the next name is tried in the
    // same game.
    layout.StartDisable();
  }
}

// Another formation's stack in its way does not turn it: only its limits do.
TEST(Formation, APatrolTurnsAtItsLimitsOnly) {
  Field game;
  // With the weapons on, the hero could shoot members or the blocking stack during the test and
  // change what is measured.
  game.Service<IPlayerWeaponsManager>().IsWeaponsDisabled().SetValue(true);
  const GameObject& members = *game.Form("Sweeper", Field::Many(9), {0, 0, 2}).Owner().Find("Members");
  // The extra stack stands at 1.9, on the right of the sweeper's path. Turning on contact with it
  // would keep the group short of its limit of 1.2.
  game.Lone(EnemyType::Basic, 4, {1.9f, 0, 2});
  float furthest = 0;
  for (int step = 0; step < 50; ++step) {
    game.Step(1, 0.1);
    furthest = std::max(furthest, members.Position().x);
  }
  EXPECT_GT(furthest, 1.15f) << "its limit is 1.2";
}

}  // namespace
