// Components that drive the material of a backdrop.

#include "engine/animation/Curve.h"
#include "engine/graphics/SpriteRenderer.h"
#include "run/Run.h"

namespace run {

/// Keeps a backdrop hidden until it is asked to reveal it, from the bottom up.
class BackgroundShaderAnimator final : public Component {
 public:
  /// Starts over if it is under way.
  void Animate() {
    if (!Owner().IsActive()) return;
    _materialCoroutine.Cancel();
    _backgroundSpriteRenderer->SetEnabled(true);
    _materialCoroutine = StartRoutine(this, Reveal());
  }

 private:
  void OnCreate() override { _backgroundSpriteRenderer->SetEnabled(false); }

  Routine Reveal() {
    Show(0);
    for (float elapsed = 0; elapsed < _animationDuration; elapsed += Time::Delta()) {
      if (elapsed > 0) Show(_animationCurve.Evaluate(elapsed / _animationDuration));
      co_await NextFrame();
    }
    Show(1);
  }

  void Show(float progress) {
    _backgroundSpriteRenderer->SetParameter(MaterialParameter::ClipUvUp,
                                            Lerp(_animationStartValue, _animationEndValue, progress));
  }

  Ref<SpriteRenderer> _backgroundSpriteRenderer;
  float _animationDuration = 1;
  float _animationStartValue = 0;
  float _animationEndValue = 1;
  Curve _animationCurve;

  JobHandle _materialCoroutine;

  REFLECT(BackgroundShaderAnimator, Component, _backgroundSpriteRenderer, _animationDuration, _animationStartValue,
          _animationEndValue, _animationCurve, Animate)
};

/// Sets how fast the pattern over a backdrop drifts.
class BackgroundShaderTextureSpeedSetter final : public Component {
 public:
  void MultipleSpeed(float value) {
    _backgroundSpriteRenderer->SetParameter(MaterialParameter::OverlayTextureScrollYSpeed, _initalValue * value);
  }
  void ResetSpeed() { MultipleSpeed(1); }

 private:
  Ref<SpriteRenderer> _backgroundSpriteRenderer;
  float _initalValue = 0.055f;

  REFLECT(BackgroundShaderTextureSpeedSetter, Component, _backgroundSpriteRenderer, _initalValue, MultipleSpeed,
          ResetSpeed)
};

REGISTER(BackgroundShaderAnimator)
REGISTER(BackgroundShaderTextureSpeedSetter)

}  // namespace run
