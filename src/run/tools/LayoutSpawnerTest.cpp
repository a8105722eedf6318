/*
 * Walks the stage's sections in order with a running z offset, and places each formation and each
 * pickable with a fixed position relative to it. Everything spawned is parented to
 * `_parentLayouts`, so emptying that object is enough to clear the previous layout. A formation is
 * created inactive, has its timelines disabled, and is then activated, filled, ordered and moved
 * into place.
 */
#include "run/tools/LayoutSpawnerTest.h"

#include "engine/animation/Timeline.h"
#include "run/enemies/formations/EnemiesLayout.h"
#include "run/enemies/formations/Organizers.h"
#include "run/stage/SpawnOffset.h"

namespace run {

REGISTER(LayoutSpawnerTest)

void LayoutSpawnerTest::UpdateLayouts() {
  // Comes before the null check, so the old layout goes even when no stage is set.
  DeleteLayouts();
  if (!_stage) return;
  float offset = 0;
  for (const SectionLayoutSO* section : _stage->SectionLayouts()) {
    for (const LayoutSpawnSettings& entry : section->LayoutsSettings()) SpawnLayout(entry, offset);
    if (section->ToSpawnPickables() && !section->SpawnPickablesRandomly()) {
      for (const PickableSpawnSettings& pickable : section->PickablesSpawnSettings()) SpawnPickable(pickable, offset);
    }
    offset += section->Duration();
    // With the default gap, a section of duration 30 that ends this way puts the next one 40
    // further on, instead of 30.
    if (section->EndCondition() == SectionEndCondition::AllLayoutsDisabled) offset += _screenSize;
  }
}

void LayoutSpawnerTest::DeleteLayouts() {
  while (_parentLayouts->ChildCount() > 0) {
    // Destruction waits for the end of the frame, so it is taken out of the way first.
    GameObject& last = *_parentLayouts->Children().back();
    last.SetActive(false);
    // Detaching is what lowers the child count. Without it the loop would find the same child
    // again and never end.
    last.SetParent(nullptr);
    last.Destroy();
  }
}

void LayoutSpawnerTest::SpawnLayout(const LayoutSpawnSettings& entry, float sectionOffset) {
  if (!entry.LayoutPrefab) return Log::Warning("The entry at {} names no formation.", entry.TimeSinceStartToSpawn);
  GameObject& layout = InstantiateInactive(*entry.LayoutPrefab, _parentLayouts.Get());
  // A prop that plays by itself would reach for a hero, and there is none.
  for (Timeline* timeline : layout.GetAllInChildren<Timeline>()) timeline->SetEnabled(false);
  layout.SetActive(true);
  SpawnLayoutChilds(layout, entry.ChildAmount);
  // The organizer arranges the children, so they have to be there before it is applied.
  OrderLayoutChilds(layout);
  SetLayoutPosition(layout, entry, sectionOffset);
}

void LayoutSpawnerTest::SpawnLayoutChilds(GameObject& layout, int amount) const {
  const auto* formation = layout.Get<EnemiesLayout>();
  // Placeholders go under the parent that the formation names, or straight under the root of a
  // prefab without an `EnemiesLayout`.
  GameObject& parent = formation ? formation->GetEnemyParent() : layout;
  for (int i = 0; i < amount; ++i) Instantiate(*_prefabEnemy, &parent).SetActive(true);
}

void LayoutSpawnerTest::OrderLayoutChilds(GameObject& layout) {
  if (auto* organizer = layout.GetInChildren<ILayoutOrganizer>()) organizer->Apply();
}

void LayoutSpawnerTest::SetLayoutPosition(GameObject& layout, const LayoutSpawnSettings& entry,
                                          float sectionOffset) const {
  const Vec3 spawn = GetSpawnPosition(entry);
  // The spawn height is dropped. A spawn z of 2, a time of 15 and a section offset of 40 give z
  // 57.
  layout.SetPosition({spawn.x, 0, spawn.z + CalculateZPosition(entry.TimeSinceStartToSpawn) + sectionOffset});
}

void LayoutSpawnerTest::SpawnPickable(const PickableSpawnSettings& settings, float sectionOffset) {
  if (!_prefabPickable) return Log::Warning("Prefab for pickables is not assigned.");
  const Vec3 position = GetPickablePosition(settings, sectionOffset);
  Instantiate(*_prefabPickable, position, kNoRotation, _parentLayouts.Get()).SetActive(true);
}

Vec3 LayoutSpawnerTest::GetSpawnPosition(const LayoutSpawnSettings& entry) const {
  return _spawnPosition + DrawSpawnOffset(entry);
}

Vec3 LayoutSpawnerTest::GetPickablePosition(const PickableSpawnSettings& settings, float sectionOffset) const {
  return _spawnPosition + settings.Position + Vec3(0, 0, sectionOffset);
}

}  // namespace run
