#include "engine/core/ContentFiles.h"
#include "engine/physics/Collider.h"
#include "progress/stages/LevelLayoutSO.h"
#include "progress/stages/SectionLayoutSO.h"
#include "run/core/Layers.h"
#include "run/core/Player.h"
#include "run/enemies/Field.h"
#include "run/enemies/formations/SidewaysMovers.h"

namespace {

using namespace run;
using support::Field;

/// Where a formation's stacks reach from its own place, over a few seconds of its movement, and whether it patrols.
struct Footprint {
  float left = 99, right = -99, back = 99, front = -99;
  bool isPatrol = false;
};

constexpr float kStackRadius = 0.34f;
/// As the game scene has them: how far behind the spawn point a formation retires, and the lanes' speeds.
constexpr float kSpawnToRetire = 15;
constexpr float kNormalLane = 1.4f;
constexpr float kFastLane = 3;

Footprint Measure(Field& game, const LayoutSpawnSettings& entry) {
  GameObject& object =
      Instantiate(*entry.LayoutPrefab, {0, 0, 5}, kNoRotation, &game.Service<ILanesManager>().LaneStatic());
  EnemiesLayout& layout = *object.Get<EnemiesLayout>();
  layout.Init(Field::Many(entry.ChildAmount), 10, {{*Color::Parse("coral")}, *Color::Parse("gold")}, 0, false, 0);
  Footprint print{.isPatrol = object.GetInChildren<SidewaysMover>(Inactive::Include) != nullptr};
  for (int step = 0; step < (print.isPatrol ? 80 : 20); ++step) {
    for (const Collider* body : object.GetAllInChildren<Collider>()) {
      if (body->Owner().Layer() != layers::kDamageable) continue;
      const Vec3 at = body->Owner().Position() - object.Position();
      print = {std::min(print.left, at.x - kStackRadius), std::max(print.right, at.x + kStackRadius),
               std::min(print.back, at.z - kStackRadius), std::max(print.front, at.z + kStackRadius), print.isPatrol};
    }
    game.Step(1, 0.1);
  }
  layout.StartDisable();
  return print;
}

/// One formation of a section's timetable, as the spawner sends it down the road while nothing is shot. A road that
/// is cleared early brings the rest of the timetable forward, which this leaves out.
struct Rider {
  const LayoutSpawnSettings* entry;
  Footprint print;
  /// Lane distance per distance of the run.
  float speed;
  /// The distance into the section at which it spawns.
  float start;
  /// Distance of the run per game second.
  float pace;
  std::string section;

  std::optional<float> ZAt(float distance) const {
    if (distance < start) return std::nullopt;
    float travelled = distance - start;
    if (entry->DisableByDuration && travelled >= entry->ActiveDuration * pace) return std::nullopt;
    const auto type = entry->MovementType;
    if (type == EnemyMovementType::StartMoveAndStop || type == EnemyMovementType::StartMoveFastAndStop)
      travelled = std::min(travelled, entry->MovementDuration);
    const float z = entry->SpawnOffset.z - travelled * speed;
    if (z < -kSpawnToRetire - entry->AdditionalDisableDistance) return std::nullopt;
    return z;
  }
  float Left() const { return (entry->RandomSpawnPoint ? entry->SpawnOffsetMin.x : entry->SpawnOffset.x) + print.left; }
  float Right() const {
    return (entry->RandomSpawnPoint ? entry->SpawnOffsetMax.x : entry->SpawnOffset.x) + print.right;
  }
};

/// The first distance at which the two could touch, if any.
std::optional<float> Meeting(const Rider& patrol, const Rider& other) {
  if (patrol.Right() <= other.Left() || other.Right() <= patrol.Left()) return std::nullopt;
  const float from = std::max(patrol.start, other.start);
  for (float distance = from; distance < from + 60; distance += 0.05f) {
    const auto a = patrol.ZAt(distance), b = other.ZAt(distance);
    if (!a || !b) continue;
    if (*a + patrol.print.back < *b + other.print.front && *b + other.print.back < *a + patrol.print.front)
      return distance;
  }
  return std::nullopt;
}

using Prints = std::map<std::pair<const GameObject*, int>, Footprint>;

/// The timetable of a section, repeating formations and all.
std::vector<Rider> Riders(Field& game, Prints& prints, const LevelLayoutSO& stage, const SectionLayoutSO& section,
                          int place) {
  const float normal = kNormalLane * stage.MultiplierTreadmillNormal() * section.MultiplierTreadmillNormal();
  const float fast = kFastLane * stage.MultiplierTreadmillFast() * section.MultiplierTreadmillFast();
  std::vector<Rider> riders;
  const auto add = [&](const LayoutSpawnSettings& entry, float start) {
    if (!entry.LayoutPrefab) return;
    const auto key = std::pair(&*entry.LayoutPrefab, entry.ChildAmount);
    if (!prints.contains(key)) prints[key] = Measure(game, entry);
    const auto type = entry.MovementType;
    const bool isFast = type == EnemyMovementType::MovingFast || type == EnemyMovementType::StartMoveFastAndStop;
    const float speed = type == EnemyMovementType::Static ? 0 : isFast ? fast / normal : 1;
    riders.push_back({&entry, prints[key], speed, start, normal, fmt::format("section {}", place + 1)});
  };
  for (const LayoutSpawnSettings& entry : section.LayoutsSettings()) add(entry, entry.TimeSinceStartToSpawn);
  const int repeats = !section.SpawnRepeatingEnemies() ? 0 : section.RepeatInterval() > 0 ? 4 : 1;
  for (int i = 0; i < repeats; ++i) {
    for (const LayoutSpawnSettings& entry : section.RepeatingLayouts()) {
      add(entry, section.DelayStartSpawnRepeating() + i * section.RepeatInterval() + entry.TimeSinceStartToSpawn);
    }
  }
  return riders;
}

/// How far into a section the next one begins, when the section ends with its last spawn; otherwise nothing of it
/// is left on the road.
std::optional<float> EndOf(const LevelLayoutSO& stage, const SectionLayoutSO& section) {
  if (section.EndCondition() != SectionEndCondition::FinishSpawn || section.SpawnRepeatingEnemies()) return {};
  float last = 0;
  for (const LayoutSpawnSettings& entry : section.LayoutsSettings()) last = std::max(last, entry.TimeSinceStartToSpawn);
  return last +
         section.DelayEnd() * kNormalLane * stage.MultiplierTreadmillNormal() * section.MultiplierTreadmillNormal();
}

// Sideways movers turn only at their own limits, so the stages keep them clear of every other formation.
TEST(AuthoredStages, NoPatrolRunsIntoAnotherFormation) {
  Field game;
  game.Service<IPlayerWeaponsManager>().IsWeaponsDisabled().SetValue(true);
  Prints prints;
  // The field plays a list of its own, so the stages are taken one by one.
  std::vector<const LevelLayoutSO*> stages;
  for (const auto& file : ContentFiles::List("data/levels")) stages.push_back(Assets::Find<LevelLayoutSO>(file));
  ASSERT_GE(Count(stages), 40);
  for (int stage = 0; stage < Count(stages); ++stage) {
    std::vector<Rider> carried;
    const auto& sections = stages[stage]->SectionLayouts();
    for (int place = 0; place < Count(sections); ++place) {
      const SectionLayoutSO* section = sections[place];
      std::vector<Rider> riders = Riders(game, prints, *stages[stage], *section, place);
      const int own = Count(riders);
      riders.insert(riders.end(), carried.begin(), carried.end());
      for (const Rider& patrol : riders) {
        for (const Rider& other : riders) {
          // A boss that sidesteps on the static lane lets its fight's formations file past it.
          if (&patrol == &other || !patrol.print.isPatrol || patrol.speed == 0) continue;
          if (&patrol - riders.data() >= own && &other - riders.data() >= own) continue;
          if (const auto at = Meeting(patrol, other)) {
            ADD_FAILURE() << fmt::format("stage {}, {}: {} of {} from {} meets {} of {} from {}, {} into it", stage + 1,
                                         section->Name(), patrol.entry->LayoutPrefab->Name(), patrol.section,
                                         patrol.start, other.entry->LayoutPrefab->Name(), other.section, other.start,
                                         *at);
          }
        }
      }
      const auto end = EndOf(*stages[stage], *section);
      carried.clear();
      if (!end) continue;
      for (Rider rider : riders) {
        rider.start -= *end;
        carried.push_back(rider);
      }
    }
  }
}

}  // namespace
