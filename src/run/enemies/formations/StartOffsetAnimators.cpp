/*
 * Animates the start offset of a curve layout in three ways: set outright from a curve over time,
 * or pushed on by a constant at each tick or frame. Each looks for the layout on its own object
 * when created if none was assigned.
 */
#include "run/enemies/formations/StartOffsetAnimators.h"

#include "engine/ui/CurveLayout.h"

namespace run {

REGISTER(CurvedStartOffsetAnimator)
REGISTER(StartOffsetAnimator)
REGISTER(StartOffsetAnimatorUpdate)

void CurvedStartOffsetAnimator::OnCreate() {
  if (!_layout) _layout = Owner().Get<CurveLayout>();
}

void CurvedStartOffsetAnimator::OnEnable() {
  Mover::OnEnable();
  _startTime = GameClock::CurrentGameTime();
}

void CurvedStartOffsetAnimator::OnGameTimeUpdated(float currentTime) {
  // With the defaults, 2 seconds after enabling the curve is read at 1 and its value multiplied by
  // 15. The offset is replaced, not added to.
  _layout->SetStartOffset(_animCurveOverTime.Evaluate(_multipleSpeed * (currentTime - _startTime)) * _endValue);
}

void StartOffsetAnimator::OnCreate() {
  if (!_layout) _layout = Owner().Get<CurveLayout>();
}

void StartOffsetAnimator::OnGameTimeUpdated(float) { _layout->SetStartOffset(_layout->StartOffset() + _speed); }

void StartOffsetAnimatorUpdate::OnCreate() {
  if (!_layout) _layout = Owner().Get<CurveLayout>();
}

void StartOffsetAnimatorUpdate::OnFrame() {
  // This runs by frame rather than by game tick, so it has to check for the pause itself.
  if (!GameClock::IsPaused()) _layout->SetStartOffset(_layout->StartOffset() + _speed * Time::kFixedStep);
}

}  // namespace run
