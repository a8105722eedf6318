#pragma once

#include "progress/stages/LevelLayoutSO.h"
#include "run/Run.h"

namespace run {

/// Lays a whole stage out along +z for its designer: each formation, filled with placeholders, stands at the distance
/// at which a run would bring it. It plays no part in a run.
class LayoutSpawnerTest final : public Component {
 public:
  void SetStage(const LevelLayoutSO& stage) { _stage = &stage; }
  /// Everything that it has laid out hangs here.
  GameObject& ParentLayouts() const { return *_parentLayouts; }

  /// Replaces what was laid out before, drawing every random place anew.
  void UpdateLayouts();
  void DeleteLayouts();

  /// Spawn times are distances already.
  static float CalculateZPosition(float time) { return time; }

 private:
  void SpawnLayout(const LayoutSpawnSettings& entry, float sectionOffset);
  void SpawnLayoutChilds(GameObject& layout, int amount) const;
  static void OrderLayoutChilds(GameObject& layout);
  void SetLayoutPosition(GameObject& layout, const LayoutSpawnSettings& entry, float sectionOffset) const;
  void SpawnPickable(const PickableSpawnSettings& settings, float sectionOffset);
  Vec3 GetSpawnPosition(const LayoutSpawnSettings& entry) const;
  Vec3 GetPickablePosition(const PickableSpawnSettings& settings, float sectionOffset) const;

  const LevelLayoutSO* _stage = nullptr;
  Ref<GameObject> _parentLayouts;
  Template<GameObject> _prefabEnemy;
  Template<GameObject> _prefabPickable;
  /// The gap after a section that waits for the road to empty.
  float _screenSize = 10;
  Vec3 _spawnPosition{0};

  REFLECT(LayoutSpawnerTest, Component, _stage, _parentLayouts, _prefabEnemy, _prefabPickable, _screenSize,
          _spawnPosition, UpdateLayouts, DeleteLayouts)
};

}  // namespace run
