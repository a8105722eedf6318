#pragma once

#include "engine/animation/Curve.h"
#include "run/Run.h"

namespace engine {
class SpriteRenderer;
}

namespace run {

/// Gives a sprite a base colour and flashes it towards another. A flash always ends on the base colour, also when its
/// object is switched off halfway.
class MaterialControl final : public Component {
 public:
  /// Takes the sprite's colour as the base, once for each life of the object.
  void Init();
  void SetColor(Color color);
  /// Does nothing on an inactive object.
  void AnimateMaterial();

  /// The steps of a flash, by engine time. `UpdateColor` returns whether it is over.
  bool UpdateColor(double currentTime);
  bool IsAnimationEnded(double currentTime) const { return _animationDuration <= currentTime - _startTime; }
  void FinishAnimation();

 private:
  void OnStart() override;
  void OnDisable() override;
  Routine Flash();

  Ref<SpriteRenderer> _spriteRenderer;
  bool _cacheColorOnStart = true;
  Color _colorDestination;
  /// A flash may start again while one runs.
  bool _allowAdditive = true;
  float _animationDuration = 0.12f;
  Curve _colorCurve{{0, 1}, {1, 0}};

  Color _originColor;
  bool _isAnimating = false;
  bool _isInitialized = false;
  double _startTime = 0;

  REFLECT(MaterialControl, Component, _spriteRenderer, _cacheColorOnStart, _colorDestination, _allowAdditive,
          _animationDuration, _colorCurve, SetColor, AnimateMaterial)
};

}  // namespace run
