#pragma once

#include "run/enemies/formations/Mover.h"

namespace engine {
class Collider;
}

namespace run {

class IObjectPoolManager;

/// A pooled hazard to enemies. It flies the way it faces, hurting at every tick, until it meets the field's bounds.
class EnvironmentalProjectile final : public Mover {
  void OnGameTimeUpdated(float currentTime) override;

  int _damage = 999999;
  float _damageRadius = 0.2f;
  int _maxColliders = 10;
  /// A distance a tick.
  float _speed = 0.1f;

  std::vector<Collider*> _hits;

  REFLECT(EnvironmentalProjectile, Mover, _damage, _damageRadius, _maxColliders, _speed)
};

/// Flings hazards, no two the same way.
class SpawnEnvironmentalProjectileOnDeath final : public Component {
 public:
  void OnDeath();

 private:
  void OnStart() override;

  int _amountToSpawn = 1;
  Template<GameObject> _projectilePrefab;
  Vec3 _spawnOffset{0};
  float _minimumAngleBetweenProjectiles = 10;
  Injected<IObjectPoolManager> _poolManager;

  REFLECT(SpawnEnvironmentalProjectileOnDeath, Component, _amountToSpawn, _projectilePrefab, _spawnOffset,
          _minimumAngleBetweenProjectiles, _poolManager, OnDeath)
};

}  // namespace run
