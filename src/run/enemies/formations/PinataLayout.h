#pragma once

#include "run/enemies/formations/EnemiesLayout.h"

namespace run {

class ILanesManager;
class PinataHealth;
class SpawnPickablesOnDemand;

struct PinataDamageMilestone {
  /// A share of the full health.
  float RemainingHealth = 0;
  float ChanceSpawn = 0;
  int AmountToSpawnMin = 0;
  int AmountToSpawnMax = 0;

  REFLECT_RECORD(PinataDamageMilestone, RemainingHealth, ChanceSpawn, AmountToSpawnMin, AmountToSpawnMax)
};

/// A pinata and what it spills. Once the pinata has gone, the normal lane carries the spill to the hero.
class PinataLayout final : public EnemiesLayout {
 public:
  void Init(const std::vector<EnemySpawnData>& members, int stackItemHealth, const ColorPalette& palette,
            float disableAdditionalDistance, bool disableByDuration, float maxActiveDuration) override;
  void SpawnPickables(int min, int max);

 private:
  void SpawnChild(const EnemySpawnData&, int, Color) override {}
  /// Passes one milestone at most.
  void OnPinataDamageTaken();
  void OnPinataDeath();
  void OnPinataDisabled();

  Ref<PinataHealth> _pinataHealth;
  Ref<SpawnPickablesOnDemand> _spawnPickablesOnDemand;
  float _delayDisableLayoutAfterPinataDisable = 5;
  std::vector<PinataDamageMilestone> _damageMilestones;
  float _delaySpawnPickablesOnDeath = 0;
  int _amountToSpawnOnDeathMin = 0;
  int _amountToSpawnOnDeathMax = 0;
  Injected<ILanesManager> _lanesManager;

  std::size_t _currentMilestoneIndex = 0;

  REFLECT(PinataLayout, EnemiesLayout, _pinataHealth, _spawnPickablesOnDemand, _delayDisableLayoutAfterPinataDisable,
          _damageMilestones, _delaySpawnPickablesOnDeath, _amountToSpawnOnDeathMin, _amountToSpawnOnDeathMax,
          _lanesManager)
};

}  // namespace run
