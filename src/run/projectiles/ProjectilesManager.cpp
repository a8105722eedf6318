/*
 * Launches projectiles from the pools and ticks those that are out. `EnableProjectile` queues a
 * spawn record under the weapon type and then activates the pooled object, which collects the
 * record and registers itself for a slot. Slots are indexes into `_activeProjectiles`, and freed
 * ones wait in `_availableIndexes` to be used again. The game clock drives the ticks, which walk
 * that table.
 */
#include "run/projectiles/ProjectilesManager.h"

#include "run/projectiles/ProjectilesPrefabSO.h"

namespace run {

REGISTER(ProjectilesManager)

Ref<ProjectilesManager> ProjectilesManager::Instance() {
  ProjectilesManager* manager = Runtime::Slot<Ref<ProjectilesManager>>();
  return manager && manager->Owner().IsActive() ? manager : nullptr;
}

void ProjectilesManager::OnCreate() {
  Runtime::Slot<Ref<ProjectilesManager>>() = this;
  // `reserve` takes an unsigned size, so a negative setting would become a huge one. The setting
  // only reserves room and does not cap the number of shots.
  _activeProjectiles.reserve(std::max(_maxProjectiles, 0));
  _availableIndexes.reserve(std::max(_maxProjectiles, 0));
}

const GameObject* ProjectilesManager::TryGetProjectilePrefab(WeaponType projectileType) {
  const ProjectilesPrefabSO& table = _settingsManager->GetProjectilesData();
  const GameObject* prefab = table.TryGetProjectilePrefab(projectileType);
  // `insert` reports true only for a type that was not yet in the set, so the error is logged once
  // for each type.
  if (!prefab && _reportedMissing.insert(projectileType).second) {
    Log::Error("{} has no row for {}, so it fires nothing", table.Path(), EnumName(projectileType));
  }
  return prefab;
}

GameObject* ProjectilesManager::EnableProjectile(WeaponType projectileType, ProjectileSpawnData projectileData) {
  const GameObject* prefab = TryGetProjectilePrefab(projectileType);
  GameObject* projectile = prefab ? _poolManager->GetPooledObject(prefab) : nullptr;
  if (!projectile) return nullptr;
  // The record must be queued before the activation, during which the projectile asks for it. It
  // is queued only once an object is at hand, since a record left by a failed launch would go to
  // the next shot of that type.
  _projectilesDataQueues[projectileType].push_back(std::move(projectileData));
  projectile->SetActive(true);
  return projectile;
}

void ProjectilesManager::CreateProjectilePool(WeaponType projectileType, int amount) {
  if (const GameObject* prefab = TryGetProjectilePrefab(projectileType)) _poolManager->FillObjectPool(prefab, amount);
}

ProjectileSpawnData ProjectilesManager::GetProjectileDataFromQueue(WeaponType projectileType) {
  std::vector<ProjectileSpawnData>& queue = _projectilesDataQueues[projectileType];
  // Reached when a projectile is activated by other means than `EnableProjectile`, or asks under
  // another type than the one it was launched as.
  if (queue.empty()) throw std::logic_error(fmt::format("nobody launched a {}", EnumName(projectileType)));
  ProjectileSpawnData oldest = std::move(queue.front());
  queue.erase(queue.begin());
  return oldest;
}

int ProjectilesManager::AddActiveProjectile(IProjectile& projectile) {
  if (_availableIndexes.empty()) {
    _activeProjectiles.emplace_back(&projectile);
    return Count(_activeProjectiles) - 1;
  }
  // Slots are reused and never erased, so an index stays good for as long as its projectile holds
  // it. With slots 0 to 2 taken and 1 freed, the next launch gets 1 and the one after it gets 3.
  const int index = _availableIndexes.back();
  _availableIndexes.pop_back();
  _activeProjectiles[index] = &projectile;
  return index;
}

void ProjectilesManager::RemoveActiveProjectile(int index) {
  IProjectile* projectile = _activeProjectiles.at(index);
  // A slot that is already empty must not be freed again, or its index would be listed twice and
  // handed to two projectiles.
  if (!projectile) return;
  // The slot stays taken during this call, so a zone launched while the shot ends gets another
  // slot and is not wiped by the line below.
  projectile->ApplyDisable();
  _activeProjectiles[index] = nullptr;
  _availableIndexes.push_back(index);
}

void ProjectilesManager::UpdateProjectiles(float currentTime) {
  // Goes by index and reads the count anew at each step, because a tick may launch projectiles and
  // the growing vector would invalidate iterators.
  for (int i = 0; i < Count(_activeProjectiles); ++i) {
    if (IProjectile* projectile = _activeProjectiles[i]) projectile->UpdateBehaviour(currentTime);
  }
}

void ProjectilesManager::DisableAllProjectiles() {
  for (int i = 0; i < Count(_activeProjectiles); ++i) {
    if (IProjectile* projectile = _activeProjectiles[i]) projectile->RequestDisable();
  }
}

}  // namespace run
