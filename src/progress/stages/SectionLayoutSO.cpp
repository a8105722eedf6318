/*
 * Edits a section's timetable in bulk: it shifts entries, sets difficulties and stores the
 * duration. The repeating layouts are left alone.
 */
#include "progress/stages/SectionLayoutSO.h"

#include "engine/core/Random.h"

namespace progress {

REGISTER(SectionLayoutSO)

void SectionLayoutSO::AddSecondsToLayouts(int startIndex, float seconds, float delta) {
  if (startIndex < 0) return;
  for (int i = startIndex; i < Count(_layoutsSettings); ++i) {
    // The shift grows along the list: with seconds 2 and delta 1, the entries from the start index
    // move by 2, 3 and 4.
    _layoutsSettings[i].TimeSinceStartToSpawn += seconds + static_cast<float>(i - startIndex) * delta;
  }
}

void SectionLayoutSO::AddZToLayouts(int startIndex, float z) {
  if (startIndex < 0) return;
  for (int i = startIndex; i < Count(_layoutsSettings); ++i) {
    LayoutSpawnSettings& entry = _layoutsSettings[i];
    // A random entry keeps its place in the min and max offsets; moving both keeps the range's
    // size.
    if (entry.RandomSpawnPoint) {
      entry.SpawnOffsetMin.z += z;
      entry.SpawnOffsetMax.z += z;
    } else {
      entry.SpawnOffset.z += z;
    }
  }
}

void SectionLayoutSO::RandomAllDifficulties() {
  const auto difficulties = Enumerators<LayoutDifficulty>();
  for (LayoutSpawnSettings& entry : _layoutsSettings) {
    entry.Difficulty = difficulties[Random::Shared().Range(0, Count(difficulties))].value;
  }
}

void SectionLayoutSO::SetAllDifficultiesNormal() {
  for (LayoutSpawnSettings& entry : _layoutsSettings) entry.Difficulty = LayoutDifficulty::Normal;
}

void SectionLayoutSO::CalcDuration() {
  float last = 0;
  // Searches all entries, as the list need not be sorted by distance.
  for (const LayoutSpawnSettings& entry : _layoutsSettings) last = std::max(last, entry.TimeSinceStartToSpawn);
  _duration = last + _delayEnd;
}

}  // namespace progress
