#pragma once

#include <set>

#include "progress/weapons/WeaponType.h"
#include "run/core/GameClockListener.h"
#include "run/core/Pools.h"
#include "run/core/Settings.h"
#include "run/projectiles/Projectile.h"

namespace run {

/// Launches every shot and zone from the pools and ticks those that are out. Each holds one slot of a table that only
/// grows; a tick may launch and end others, and one that lands in a later slot is ticked in the same pass.
class ProjectilesManager final : public GameClockListener {
 public:
  /// Empty when no run is under way, which includes the unloading of its scene; following it then throws, which ends
  /// only the hook that tried.
  static Ref<ProjectilesManager> Instance();

  /// Null for a kind without a template, which is logged once a run, since that weapon fires nothing.
  GameObject* EnableProjectile(WeaponType projectileType, ProjectileSpawnData projectileData);
  void DisableAllProjectiles();
  void CreateProjectilePool(WeaponType projectileType, int amount);
  int ActiveCount() const { return Count(_activeProjectiles) - Count(_availableIndexes); }

  /// For the projectile that is being activated: its record, then its slot.
  ProjectileSpawnData GetProjectileDataFromQueue(WeaponType projectileType);
  int AddActiveProjectile(IProjectile& projectile);
  /// Deactivates it and frees its slot.
  void RemoveActiveProjectile(int index);

 private:
  void OnCreate() override;
  bool ToRegisterListenerOnStart() const override { return true; }
  void OnGameTimeUpdated(float currentTime) override { UpdateProjectiles(currentTime); }
  void UpdateProjectiles(float currentTime);
  const GameObject* TryGetProjectilePrefab(WeaponType projectileType);

  int _maxProjectiles = 50;
  Injected<IObjectPoolManager> _poolManager;
  Injected<ISettingsManager> _settingsManager;

  OrderedMap<WeaponType, std::vector<ProjectileSpawnData>> _projectilesDataQueues;
  std::vector<Ref<IProjectile>> _activeProjectiles;
  std::vector<int> _availableIndexes;
  std::set<WeaponType> _reportedMissing;

  REFLECT(ProjectilesManager, GameClockListener, _maxProjectiles, _poolManager, _settingsManager, DisableAllProjectiles)
};

}  // namespace run
