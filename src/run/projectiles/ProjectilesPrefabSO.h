#pragma once

#include "progress/weapons/WeaponType.h"
#include "run/Run.h"

namespace run {

struct ProjectilePrefab {
  WeaponType ProjectileType = WeaponType::None;
  Template<GameObject> Prefab;

  REFLECT_RECORD(ProjectilePrefab, ProjectileType, Prefab)
};

/// The template of each kind of shot and zone. A template's own `_weaponType` must be the one it is listed under.
class ProjectilesPrefabSO final : public DataAsset {
 public:
  /// Null for a kind without one.
  const GameObject* TryGetProjectilePrefab(WeaponType projectileType) const;

 private:
  std::vector<ProjectilePrefab> _projectilePrefabs;

  REFLECT(ProjectilesPrefabSO, DataAsset, _projectilePrefabs)
};

}  // namespace run
