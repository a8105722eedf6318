#pragma once

#include "run/Run.h"

namespace run {

/// The run's experience. A level-up stays pending until it is applied; points gather in silence meanwhile.
class IExperienceManager {
 public:
  virtual ~IExperienceManager() = default;

  virtual int CurrentPoints() const = 0;
  virtual int CurrentLevel() const = 0;
  virtual int PointsToNextLevel() const = 0;
  virtual bool IsLevelUpPending() const = 0;

  /// Points that did not bring a level.
  virtual Signal<>& PointsAdded() = 0;
  /// Carries the new level.
  virtual Signal<int>& LevelUp() = 0;
  virtual Signal<>& LevelUpApplied() = 0;

  /// 0.25 is a quarter more for each kill.
  virtual void IncreaseGainMultiplier(float addedPercentage) = 0;
  /// Sends particles to the bar, and adds one kill's points when they arrive.
  virtual void AddPointsOnEnemyDeath(Vec3 position, Color color) = 0;
  /// Confirms the pending level-up, if any. The next may follow inside the call.
  virtual void ApplyLevelUp() = 0;
  virtual void ForceLevelUp() = 0;
};

}  // namespace run
