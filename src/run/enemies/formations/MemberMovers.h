#pragma once

#include "engine/animation/Curve.h"
#include "run/enemies/formations/Mover.h"

/// Movers that move the children of their object, each in its own way.
namespace run {

/// A turning ring that widens, rests, narrows and rests. Its children are always evenly spaced.
class CircleExpansionAnimator final : public Mover {
 public:
  /// Starts it, once it has children.
  void Init();

 private:
  void OnGameTimeUpdated(float currentTime) override;
  Routine Breathe();
  Routine ChangeRadius(float from, float to, float speed);
  Routine Hold(float seconds);
  void PlaceChildren();

  float _minRadius = 0;
  float _maxRadius = 5;
  float _expandSpeed = 1;
  float _shrinkSpeed = 1;
  float _timeAtMaxRadius = 2;
  float _timeAtMinRadius = 2;
  Curve _animationCurve = Ease::InOutSine;
  /// Degrees a second.
  float _rotationSpeed = 30;

  float _currentRadius = 0;
  float _rotationAngle = 0;
  bool _isInitialized = false;

  REFLECT(CircleExpansionAnimator, Mover, _minRadius, _maxRadius, _expandSpeed, _shrinkSpeed, _timeAtMaxRadius,
          _timeAtMinRadius, _animationCurve, _rotationSpeed, Init)
};

/// Swings each child between x = 0 and its own reach, which shrinks from one child to the next.
class MoveColumnAsideDescending final : public Mover {
  void OnEnable() override;
  void OnGameTimeUpdated(float currentTime) override;

  float _maxDistance = 1.5f;
  float _multipleDistancePerRow = 0.8f;
  /// A distance a tick.
  float _speed = 0.1f;
  /// The share of the speed, over the share of the way that is left.
  Curve _curve = Curve::Constant(1);
  bool _startMovingRight = true;

  RecycledVector<bool> _areChildsMovingRight;

  REFLECT(MoveColumnAsideDescending, Mover, _maxDistance, _multipleDistancePerRow, _speed, _curve, _startMovingRight)
};

/// Runs a wave along x, which moves each child along z about the place where it was first seen.
class MoveRowUpDown final : public Mover {
  struct Rest {
    Ref<GameObject> child;
    Vec3 position;
  };

  void OnStart() override { _startTime = GameClock::CurrentGameTime(); }
  void OnGameTimeUpdated(float currentTime) override;
  void UpdateChildList();

  /// From crest to trough.
  float _amplitude = 1.5f;
  float _waveLength = 2;
  float _frequency = 1;
  std::optional<Curve> _curve;
  bool _useLocalPosition = true;

  float _startTime = 0;
  RecycledVector<Rest> _childInitialPositions;

  REFLECT(MoveRowUpDown, Mover, _amplitude, _waveLength, _frequency, _curve, _useLocalPosition)
};

}  // namespace run
