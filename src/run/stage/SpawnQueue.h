#pragma once

#include "progress/stages/SectionLayoutSO.h"
#include "run/Run.h"

namespace run {

/// The formations that a section has yet to spawn. Times are distances from the section's start. It holds only entries
/// that can be spawned: a faulty one is logged once and left out.
class SpawnQueue {
 public:
  SpawnQueue() = default;
  explicit SpawnQueue(const SectionLayoutSO& section);
  /// The same, keeping the memory of the section before.
  void Restart(const SectionLayoutSO& section);

  bool IsEmpty() const { return _layoutsToSpawn.empty(); }
  void ClearLayoutsToSpawn() { _layoutsToSpawn.clear(); }

  /// Queues the repeating formations again, if their time has come.
  void TryAddRepeatingLayoutsToSpawnQueue(float time);
  /// One of the entries that are due; null when none is.
  const LayoutSpawnSettings* TakeDue(float time);
  /// Takes an entry ahead of its time, and brings the rest forward with it. The queue must not be empty.
  const LayoutSpawnSettings& TakeEarly(float time);

 private:
  struct Entry {
    const LayoutSpawnSettings* settings;
    float time;
  };

  static void Timetable(const std::vector<LayoutSpawnSettings>& layouts, std::vector<Entry>& entries);

  /// Latest first, then the repetitions as they were added.
  std::vector<Entry> _layoutsToSpawn;
  std::vector<Entry> _repeatingLayouts;
  float _nextRepeatTime = 0;
  float _repeatInterval = 0;
  float _spawnTimeOffset = 0;
};

}  // namespace run
