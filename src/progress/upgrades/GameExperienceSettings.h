#pragma once

#include <vector>

#include "progress/Progress.h"

namespace progress {

/// How fast a run's levels come: each costs a multiple of the last, up to a cap.
class GameExperienceSettings final : public DataAsset {
 public:
  int PointsOnEnemyKill() const { return _pointsOnEnemyKill; }
  float DelayAddPoints() const { return _delayAddPoints; }
  int InitialPointsToLvlUp() const { return _initialPointsToLvlUp; }
  int MaxPointsToLvlUp() const { return _maxPointsToLvlUp; }
  float MultiplePointsToLvlUp() const { return _multiplePointsToLvlUp; }
  bool DisableOnBoss() const { return _disableAddingPointsOnSpawnBoss; }

  /// The thresholds up to the cap, for designers.
  std::vector<int> ExampleLevels() const;

 private:
  int _pointsOnEnemyKill = 10;
  float _delayAddPoints = 0.5f;
  int _initialPointsToLvlUp = 30;
  int _maxPointsToLvlUp = 1000;
  float _multiplePointsToLvlUp = 1.5f;
  bool _disableAddingPointsOnSpawnBoss = true;

  REFLECT(GameExperienceSettings, DataAsset, _pointsOnEnemyKill, _delayAddPoints, _initialPointsToLvlUp,
          _maxPointsToLvlUp, _multiplePointsToLvlUp, _disableAddingPointsOnSpawnBoss)
};

}  // namespace progress
