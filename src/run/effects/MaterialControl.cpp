/*
 * Flashes a sprite by blending from its base colour once a frame in a single routine. A repeated
 * flash only moves the start time, which the running routine picks up.
 */
#include "run/effects/MaterialControl.h"

#include "engine/graphics/SpriteRenderer.h"

namespace run {

REGISTER(MaterialControl)

void MaterialControl::OnStart() {
  if (_cacheColorOnStart) Init();
}

void MaterialControl::OnDisable() {
  // The base colour is restored before it is forgotten, so the next life does not take a
  // half-flashed colour as its base.
  if (_isAnimating) FinishAnimation();
  _isInitialized = false;
}

void MaterialControl::Init() {
  if (!std::exchange(_isInitialized, true)) _originColor = _spriteRenderer->GetColor();
}

void MaterialControl::SetColor(Color color) {
  _isInitialized = true;
  _originColor = color;
  _spriteRenderer->SetColor(color);
}

void MaterialControl::AnimateMaterial() {
  if (!Owner().IsActive() || (_isAnimating && !_allowAdditive)) return;
  Init();
  _startTime = Time::Now();
  if (!std::exchange(_isAnimating, true)) StartRoutine(this, Flash());
}

Routine MaterialControl::Flash() {
  while (_isAnimating && !UpdateColor(Time::Now())) co_await NextFrame();
}

bool MaterialControl::UpdateColor(double currentTime) {
  // Checked before the division below, so a duration of 0 ends the flash at once.
  if (IsAnimationEnded(currentTime)) {
    FinishAnimation();
    return true;
  }
  const float progress = static_cast<float>(currentTime - _startTime) / _animationDuration;
  _spriteRenderer->SetColor(Lerp(_originColor, _colorDestination, _colorCurve.Evaluate(progress)));
  return false;
}

void MaterialControl::FinishAnimation() {
  _isAnimating = false;
  _spriteRenderer->SetColor(_originColor);
}

}  // namespace run
