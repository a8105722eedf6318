/*
 * Finds a weapon type's template by walking the rows in order.
 */
#include "run/projectiles/ProjectilesPrefabSO.h"

namespace run {

REGISTER(ProjectilesPrefabSO)

const GameObject* ProjectilesPrefabSO::TryGetProjectilePrefab(WeaponType projectileType) const {
  for (const ProjectilePrefab& entry : _projectilePrefabs) {
    // A row with no template is passed over, so a later row of the same type can still answer.
    if (entry.ProjectileType == projectileType && entry.Prefab) return entry.Prefab;
  }
  return nullptr;
}

}  // namespace run
