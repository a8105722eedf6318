#pragma once

#include "engine/animation/Curve.h"
#include "run/enemies/formations/Mover.h"

namespace engine {
class CurveLayout;
}

/// These slide the children of a `CurveLayout` along it: the one on their own object, unless `_layout` names another.
namespace run {

/// By a curve over the game time since it was enabled.
class CurvedStartOffsetAnimator final : public Mover {
  void OnCreate() override;
  void OnEnable() override;
  void OnGameTimeUpdated(float currentTime) override;

  Ref<CurveLayout> _layout;
  float _endValue = 15;
  float _multipleSpeed = 0.5f;
  Curve _animCurveOverTime;

  float _startTime = 0;

  REFLECT(CurvedStartOffsetAnimator, Mover, _layout, _endValue, _multipleSpeed, _animCurveOverTime)
};

/// By the same distance at every tick.
class StartOffsetAnimator final : public Mover {
  void OnCreate() override;
  void OnGameTimeUpdated(float currentTime) override;

  Ref<CurveLayout> _layout;
  float _speed = 0.1f;

  REFLECT(StartOffsetAnimator, Mover, _layout, _speed)
};

/// By one fixed step's worth of `_speed` in every frame that is not paused.
class StartOffsetAnimatorUpdate final : public Component {
  void OnCreate() override;
  void OnFrame() override;

  Ref<CurveLayout> _layout;
  float _speed = 0.1f;

  REFLECT(StartOffsetAnimatorUpdate, Component, _layout, _speed)
};

}  // namespace run
