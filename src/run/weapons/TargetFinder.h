#pragma once

#include <string>
#include <vector>

#include "run/Run.h"
#include "run/core/TargetingHelper.h"

namespace engine {
class Collider;
}

namespace run {

/// Chooses the points that one attack aims at: a different enemy each time while there are any, then random points
/// ahead.
class TargetFinder {
 public:
  struct Aim {
    Vec3 start;
    Vec3 target;
  };

  /// Forgets the enemies chosen so far.
  void BeginAttack() { _excludedTargets.clear(); }
  Aim Next(const GameObject& weapon);

 private:
  Vec3 FindTarget(const GameObject& weapon);

  /// Otherwise a random one in range.
  bool _targetClosest = true;
  /// Otherwise what is spawned appears on its target.
  bool _spawnFromWeapon = false;
  float _scanRadius = 10;
  int _maxTargetsToScan = 10;
  Vec3 _scanOriginPosOffset{0};
  float _noTargetAngleMin = -60;
  float _noTargetAngleMax = 60;
  float _noTargetDistanceMin = 1.5f;
  float _noTargetDistanceMax = 3;

  std::vector<Collider*> _hits;
  TargetingHelper::TargetIds _excludedTargets;

  REFLECT_RECORD(TargetFinder, _targetClosest, _spawnFromWeapon, _scanRadius, _maxTargetsToScan, _scanOriginPosOffset,
                 _noTargetAngleMin, _noTargetAngleMax, _noTargetDistanceMin, _noTargetDistanceMax)
};

}  // namespace run
