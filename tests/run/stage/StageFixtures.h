#pragma once

#include "run/core/Formation.h"
#include "support/Run.h"

namespace support {

/// A formation without members, which remembers what the spawner told it.
class ProbeLayout final : public engine::Component, public run::IEnemiesLayout {
 public:
  /// Those spawned in this run, in order.
  static std::vector<engine::Ref<ProbeLayout>>& All() {
    return engine::Runtime::Slot<std::vector<engine::Ref<ProbeLayout>>>();
  }

  void Init(const std::vector<run::EnemySpawnData>& members, int stackItemHealth, const progress::ColorPalette& palette,
            float disableAdditionalDistance, bool disableByDuration, float maxActiveDuration) override;
  void StartDisable() override;
  engine::Signal<IEnemiesLayout&>& Disabled() override { return _disabled; }
  bool IsLayoutEnabled() const override { return Owner().IsActive(); }
  bool DisableByDuration() const override { return _endTime.has_value(); }
  bool IsReachedMaxDuration() const override;
  float DisableAdditionalDistance() const override { return _extraDistance; }

  std::vector<run::EnemySpawnData> members;
  int itemHealth = 0;
  progress::ColorPalette palette;
  float spawnedAtDistance = 0;

 private:
  engine::Signal<IEnemiesLayout&> _disabled;
  std::optional<float> _endTime;
  float _extraDistance = 0;
};

/// An entry of a timetable that spawns a probe; `fields` are further JSON members.
std::string ProbeAt(float time, std::string fields = {});
/// A section without pickables.
std::string Section(std::vector<std::string> entries, std::string fields = {});
/// A stage of those sections, in which probes can be spawned.
Run::Setup StageOf(std::vector<std::string> sections, std::map<std::string, std::string> content = {});
/// The events of the run so far that are among those given.
std::vector<run::GameEventType> EventsAmong(const Run& game, std::vector<run::GameEventType> wanted);

}  // namespace support
