#include "run/stage/SpawnQueue.h"

#include "run/core/Formation.h"

namespace run {

SpawnQueue::SpawnQueue(const SectionLayoutSO& section)
    : _layoutsToSpawn(Timetable(section.LayoutsSettings())),
      _nextRepeatTime(section.DelayStartSpawnRepeating()),
      _repeatInterval(section.RepeatInterval()) {
  if (section.SpawnRepeatingEnemies()) _repeatingLayouts = Timetable(section.RepeatingLayouts());
}

std::vector<SpawnQueue::Entry> SpawnQueue::Timetable(const std::vector<LayoutSpawnSettings>& layouts) {
  std::vector<Entry> entries;
  for (const LayoutSpawnSettings& layout : layouts) {
    if (!layout.LayoutPrefab) {
      Log::Error("Unable to load layout: {}, prefab is null",
                 layout.DisplayText.empty() ? "unnamed" : layout.DisplayText);
    } else if (!layout.LayoutPrefab->Get<IEnemiesLayout>()) {
      Log::Error("Layout prefab does not have EnemiesLayout component");
    } else {
      entries.push_back({&layout, layout.TimeSinceStartToSpawn});
    }
  }
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.time > b.time; });
  return entries;
}

void SpawnQueue::TryAddRepeatingLayoutsToSpawnQueue(float time) {
  if (time < _nextRepeatTime) return;
  _nextRepeatTime = time + _repeatInterval;
  for (const Entry& entry : _repeatingLayouts) _layoutsToSpawn.push_back({entry.settings, entry.time + time});
}

const LayoutSpawnSettings* SpawnQueue::TakeDue(float time) {
  const auto due = std::find_if(_layoutsToSpawn.begin(), _layoutsToSpawn.end(),
                                [&](const Entry& entry) { return entry.time <= time + _spawnTimeOffset; });
  if (due == _layoutsToSpawn.end()) return nullptr;
  const LayoutSpawnSettings* settings = due->settings;
  _layoutsToSpawn.erase(due);
  return settings;
}

const LayoutSpawnSettings& SpawnQueue::TakeEarly(float time) {
  const Entry next = _layoutsToSpawn.back();
  _layoutsToSpawn.pop_back();
  // The lead already gained counts towards this one, or later formations would land on top of one another.
  _spawnTimeOffset = std::max(_spawnTimeOffset, next.time - time);
  return *next.settings;
}

}  // namespace run
