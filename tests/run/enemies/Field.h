#pragma once

#include "run/enemies/formations/EnemiesLayout.h"
#include "run/enemies/health/EnemyStackHealth.h"
#include "support/Run.h"

namespace support {

/// A run that has begun, with the finger lifted and nothing in the air.
class Field final : public RunDriver {
 public:
  using Members = std::vector<run::EnemySpawnData>;
  static constexpr const char* kEmptyRoad = R"({"_toSpawnPickables": false})";

  explicit Field(std::string sections = kEmptyRoad, int stage = 0)
      : RunDriver({.stage = stage, .sections = std::move(sections)}) {
    Start();
    Lift();
    RunGameTime(0.8f);
  }

  static Members Many(int count, int chips = 4, run::EnemyType type = run::EnemyType::Basic) {
    return Members(count, {type, chips});
  }

  /// Does what the spawner does, on the static lane.
  run::EnemiesLayout& Form(std::string_view name, const Members& members, engine::Vec3 at = {0, 0, 2},
                           int chipHealth = 10) {
    using namespace run;
    const Ref<GameObject> original = Assets::FindTemplate(fmt::format("templates/formations/{}", name));
    const Ref layout =
        Instantiate(*original, at, kNoRotation, &Service<ILanesManager>().LaneStatic()).Get<EnemiesLayout>();
    const ColorPalette palette{{*Color::Parse("coral"), *Color::Parse("violet"), *Color::Parse("orange")},
                               *Color::Parse("gold")};
    layout->Init(members, chipHealth, palette, 0, false, 0);
    return *layout;
  }

  static std::vector<run::EnemyStackHealth*> Stacks(const run::EnemiesLayout& layout) {
    return layout.Owner().GetAllInChildren<run::EnemyStackHealth>();
  }
  /// One enemy in a formation of its own.
  run::EnemyStackHealth& Lone(run::EnemyType type, int chips = 4, engine::Vec3 at = {0, 0, 2}) {
    return *Stacks(Form("Row", Many(1, chips, type), at)).at(0);
  }
};

}  // namespace support
