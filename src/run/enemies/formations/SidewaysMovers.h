#pragma once

#include "run/enemies/formations/Mover.h"

namespace run {

/// Patrols along the world's x axis. It turns after the step that takes it past its limit, and nowhere else: the
/// stages keep other formations out of its way.
class SidewaysMover : public Mover {
 public:
  void FlipX() { _direction = -_direction; }
  virtual bool IsPositionReachedEnd(Vec3 position) const = 0;

 protected:
  void OnGameTimeUpdated(float currentTime) override;

  /// A distance a tick.
  float _speed = 1;

  /// 1 is to the right, -1 to the left.
  float _direction = 1;

  REFLECT(SidewaysMover, Mover, _speed, FlipX)
};

/// From one side of the road to the other, starting either way.
class MoveXWithinMapBounds final : public SidewaysMover {
 public:
  void GenerateRandomStartDirection();
  bool IsPositionReachedEnd(Vec3 position) const override;

 private:
  void OnEnable() override;

  /// A radius.
  float _colliderSize = 1;
  Vec3 _colliderOffset{0};

  REFLECT(MoveXWithinMapBounds, SidewaysMover, _colliderSize, _colliderOffset)
};

/// Between two places in the world.
class MoveXWithinMinMax final : public SidewaysMover {
 public:
  bool IsPositionReachedEnd(Vec3 position) const override;

 private:
  void OnEnable() override;

  float _max = 2;
  float _min = -2;
  bool _startRight = true;

  REFLECT(MoveXWithinMinMax, SidewaysMover, _max, _min, _startRight)
};

/// To either side of where its first tick finds it.
class MoveXWithinRange final : public SidewaysMover {
 public:
  bool IsPositionReachedEnd(Vec3 position) const override;

 private:
  void OnEnable() override;
  void OnGameTimeUpdated(float currentTime) override;

  float _maxDistanceRight = 1;
  float _maxDistanceLeft = 1;
  bool _startRight = true;

  float _startX = 0;
  bool _isInitialized = false;

  REFLECT(MoveXWithinRange, SidewaysMover, _maxDistanceRight, _maxDistanceLeft, _startRight)
};

}  // namespace run
