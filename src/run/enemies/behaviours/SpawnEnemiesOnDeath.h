#pragma once

#include "run/core/Pools.h"
#include "run/effects/ParticlesManager.h"

namespace run {

class EnemyNonStackHealth;
class EnemyStackHealth;

/// Splits a dying enemy into smaller ones. They join its formation before that hears of the death, so the formation
/// lives on in them.
class SpawnEnemiesOnDeath final : public Component {
 public:
  void SpawnEnemies();

 private:
  void OnCreate() override;
  IPoolableEnemy* GetEnemy();

  /// The source is the first of these two that is set.
  Ref<EnemyStackHealth> _enemyHealth;
  Ref<EnemyNonStackHealth> _enemyNonStackHealth;
  int _amountToSpawn = 2;
  /// Of the source's full health, which becomes the number of chips, and of the health of a chip.
  float _spawnedHpRatio = 0.5f;
  int _minHealthToSpawn = 1;
  bool _emitParticleOnSpawn = true;
  ParticleType _particleType = ParticleType::None;
  bool _useEnemyPool = true;
  Template<GameObject> _prefabToSpawn;
  float _deltaXBetweenSpawned = 0.8f;
  float _distanceZFromParent = 0;
  Injected<IEnemyPool> _enemyPool;

  REFLECT(SpawnEnemiesOnDeath, Component, _enemyHealth, _enemyNonStackHealth, _amountToSpawn, _spawnedHpRatio,
          _minHealthToSpawn, _emitParticleOnSpawn, _particleType, _useEnemyPool, _prefabToSpawn, _deltaXBetweenSpawned,
          _distanceZFromParent, _enemyPool, SpawnEnemies)
};

}  // namespace run
