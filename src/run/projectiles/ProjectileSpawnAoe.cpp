/*
 * Launches a zone through the projectiles manager at the place where the shot is. The base class
 * holds the launch and its conditions, and the derived classes choose the moment: one at intervals
 * of game time, the other when the shot is disabled.
 */
#include "run/core/GameClock.h"
#include "run/projectiles/ProjectileBehaviour.h"
#include "run/projectiles/ProjectilesManager.h"

namespace run {

/// Leaves a zone where the shot is, if its weapon's numbers allow any.
class ProjectileSpawnAoe : public ProjectileBehaviour {
 public:
  void SpawnAoeOnHit() {
    // Null when no run is under way, which a shot disabled during the unloading of the scene can
    // meet.
    ProjectilesManager* manager = ProjectilesManager::Instance();
    if (!manager || Flight().DamageData().AoEAmountToSpawnOnHit < 1) return;
    manager->EnableProjectile(_aoeProjectileType, {.StartPos = Owner().Position(), .TargetPos = Owner().Position()});
  }

 private:
  WeaponType _aoeProjectileType = WeaponType::None;

  REFLECT(ProjectileSpawnAoe, ProjectileBehaviour, _aoeProjectileType, SpawnAoeOnHit)
};

class ProjectileSpawnAoeEachSecs final : public ProjectileSpawnAoe {
  bool ToRegisterUpdate() const override { return true; }
  // The first zone comes a full interval after the launch, and a shot reused from the pool starts
  // its count afresh.
  void InitOnEnable() override { _lastSpawnTime = GameClock::CurrentGameTime(); }

  void UpdateBehaviour(float currentTime) override {
    if (currentTime - _lastSpawnTime < _spawnInterval) return;
    // Counts from this tick, not from the moment that was due: with an interval of 1, a zone left
    // at 1.03 puts the next at 2.03 or later, and a long tick leaves one zone, not several.
    _lastSpawnTime = currentTime;
    SpawnAoeOnHit();
  }

  float _spawnInterval = 1;
  float _lastSpawnTime = 0;

  REFLECT(ProjectileSpawnAoeEachSecs, ProjectileSpawnAoe, _spawnInterval)
};
REGISTER(ProjectileSpawnAoeEachSecs)

class ProjectileSpawnAoeOnDisable final : public ProjectileSpawnAoe {
  bool ToRegisterInit() const override { return false; }
  bool ToRegisterUpdate() const override { return false; }
  void OnDisable() override { SpawnAoeOnHit(); }
};
REGISTER(ProjectileSpawnAoeOnDisable)

}  // namespace run
