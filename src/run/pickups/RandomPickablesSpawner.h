#pragma once

#include "progress/stages/MinMax.h"
#include "run/core/GameClockListener.h"
#include "run/core/GameEvents.h"
#include "run/core/RunState.h"
#include "run/pickups/SpawnedPickables.h"

namespace run {

/// Plans a few power-ups along each section and sets them down at spots that no enemy covers, at most one a tick.
class RandomPickablesSpawner final : public GameClockListener {
  struct PickableSpawnData {
    /// From the section's start.
    float Distance;
    PickableType Type;
  };

  void OnStart() override;
  bool ToRegisterListenerOnStart() const override { return true; }
  void OnGameTimeUpdated(float currentTime) override;

  void OnSectionStarted();
  /// Each kind as often as this section may hold it.
  std::vector<PickableType> DrawStock() const;
  bool TrySpawn(PickableType type);
  void Clear();

  MinMax _pickablesAmountMinMax{1, 3};
  MinMax _pickableHpMinMax{0, 1};
  MinMax _pickableFrenzyMinMax{0, 1};
  MinMax _pickableSuperChargeMinMax{0, 1};
  MinMax _pickableStarRushMinMax{0, 1};
  float _minDistanceFirstSpawn = 3;
  float _minDistanceBetweenPickables = 3;
  /// How far entries are scattered, and how long one waits for a free spot.
  float _spawnAttemptDistanceRange = 7;
  float _spawnRadius = 0.5f;
  Vec2 _spawnXMinMax{-1.5f, 1.5f};
  float _spawnZ = 7;
  float _despawnDelay = 10;
  Injected<IGameEventManager> _eventManager;
  Injected<ISectionManager> _sectionManager;
  Injected<IPickablePool> _pickablePool;
  Injected<ILanesManager> _lanesManager;

  std::vector<PickableSpawnData> _pickablesSpawnData;
  SpawnedPickables _spawnedPickables;
  float _sectionInitialDistance = 0;

  REFLECT(RandomPickablesSpawner, GameClockListener, _pickablesAmountMinMax, _pickableHpMinMax, _pickableFrenzyMinMax,
          _pickableSuperChargeMinMax, _pickableStarRushMinMax, _minDistanceFirstSpawn, _minDistanceBetweenPickables,
          _spawnAttemptDistanceRange, _spawnRadius, _spawnXMinMax, _spawnZ, _despawnDelay, _eventManager,
          _sectionManager, _pickablePool, _lanesManager)
};

}  // namespace run
