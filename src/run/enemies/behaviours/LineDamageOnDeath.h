#pragma once

#include "engine/animation/Curve.h"
#include "run/Run.h"

namespace engine {
class Collider;
class LineRenderer;
}  // namespace engine

namespace run {

/// Strikes everything in its row and column at once, even what shots would pass over, and then draws the lines.
class LineDamageOnDeath final : public Component {
 public:
  void OnDeath();

 private:
  void OnEnable() override;
  void Strike(Vec3 halfSize);
  Routine AnimateLine(Ref<LineRenderer> line, Vec3 halfSize);

  int _damage = 999999;
  int _maxColliders = 50;
  bool _horizontal = true;
  float _horizontalLength = 5;
  bool _vertical = true;
  float _verticalLength = 5;
  std::vector<Ref<LineRenderer>> _lineRenderers;
  Curve _lineAnimationCurve;
  float _lineAnimationDuration = 1;

  std::vector<Collider*> _hits;
  std::size_t _lineRendererIndex = 0;

  REFLECT(LineDamageOnDeath, Component, _damage, _maxColliders, _horizontal, _horizontalLength, _vertical,
          _verticalLength, _lineRenderers, _lineAnimationCurve, _lineAnimationDuration, OnDeath)
};

}  // namespace run
