#include "run/stage/SpawnQueue.h"

#include "run/core/Formation.h"

namespace run {

SpawnQueue::SpawnQueue(const SectionLayoutSO& section) { Restart(section); }

void SpawnQueue::Restart(const SectionLayoutSO& section) {
  Timetable(section.LayoutsSettings(), _layoutsToSpawn);
  _repeatingLayouts.clear();
  if (section.SpawnRepeatingEnemies()) Timetable(section.RepeatingLayouts(), _repeatingLayouts);
  // Room for one round of repetitions too, which come in the middle of play.
  _layoutsToSpawn.reserve(_layoutsToSpawn.size() + _repeatingLayouts.size());
  _nextRepeatTime = section.DelayStartSpawnRepeating();
  _repeatInterval = section.RepeatInterval();
  _spawnTimeOffset = 0;
}

void SpawnQueue::Timetable(const std::vector<LayoutSpawnSettings>& layouts, std::vector<Entry>& entries) {
  entries.clear();
  for (const LayoutSpawnSettings& layout : layouts) {
    if (!layout.LayoutPrefab) {
      Log::Error("Unable to load layout: {}, prefab is null",
                 layout.DisplayText.empty() ? "unnamed" : layout.DisplayText);
    } else if (!layout.LayoutPrefab->Get<IEnemiesLayout>()) {
      Log::Error("Layout prefab does not have EnemiesLayout component");
    } else {
      // Latest first, and in the order of the list among equals. Sorted in place, since a section starts mid-play.
      const Entry entry{&layout, layout.TimeSinceStartToSpawn};
      auto place = entries.end();
      while (place != entries.begin() && (place - 1)->time < entry.time) --place;
      entries.insert(place, entry);
    }
  }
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
