#pragma once

#include "engine/animation/Curve.h"
#include "run/enemies/formations/Mover.h"

namespace run {

/// One move over a set game time, each time it is enabled, from wherever its first tick finds the object.
class EnemyEntrance final : public Mover {
 public:
  Event<> Started;
  Event<> Ended;

 private:
  void OnEnable() override;
  void OnGameTimeUpdated(float currentTime) override;

  Vec3 _distanceToMove{0, 0, -1};
  Curve _moveCurve;
  float _moveDuration = 1;

  float _startTime = 0;
  Vec3 _startPosition{0};
  bool _isInitialized = false;

  REFLECT(EnemyEntrance, Mover, Started, Ended, _distanceToMove, _moveCurve, _moveDuration)
};

}  // namespace run
