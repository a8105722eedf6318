/*
 * Counts a displayed integer towards a target along a curve, one step a frame, while a background
 * swells and shrinks in cycles. A new target starts the fill routine only when none is running,
 * because a running one rereads the target each frame. The wiggle routine in turn watches the
 * fill's handle to know when to end. Before the start callback a target is only stored.
 */
#include "run/effects/RewardCounter.h"

#include "engine/ui/Text.h"

namespace run {

REGISTER(RewardCounter)

void RewardCounter::SetRewardValue(int value) {
  _targetValue = value;
  if (_hasStarted) StartCounting();
}

void RewardCounter::OnEnable() {
  if (_hasStarted) {
    CountIfBehind();
  } else {
    Display(_initialRewardCounterValue);
  }
}

void RewardCounter::OnStart() {
  _hasStarted = true;
  CountIfBehind();
}

void RewardCounter::CountIfBehind() {
  if (_targetValue != _rewardCounterValue) StartCounting();
}

void RewardCounter::StartCounting() {
  if (_filling.IsRunning()) return;
  _filling = StartRoutine(this, Fill());
  // The last wiggle can outlive its fill by part of a cycle, so a new count may find one still
  // running and must not start a second.
  if (_bgTransform && !_wiggling.IsRunning()) _wiggling = StartRoutine(this, Wiggle());
}

Routine RewardCounter::Fill() {
  const auto start = static_cast<float>(_rewardCounterValue);
  for (float elapsed = 0; elapsed < _rewardFillDuration;) {
    elapsed += Time::Delta();
    const float progress = _rewardFillCurve.Evaluate(elapsed / _rewardFillDuration);
    Display(RoundToInt(Lerp(start, static_cast<float>(_targetValue), progress)));
    co_await NextFrame();
  }
  // Lands on the exact target whatever the curve ends at, and at once when the duration is 0.
  Display(_targetValue);
}

Routine RewardCounter::Wiggle() {
  // Tested only between cycles, so the background finishes its swell: at 2 cycles a second it may
  // go on for half a second after the number stops.
  while (_filling.IsRunning()) {
    for (float cycle = 0; cycle < 1;) {
      cycle += Time::Delta() * _wiggleSpeedMultiplier;
      const float swell = _wiggleCurve.Evaluate(Repeat(cycle, 1)) * _wiggleMagnitude;
      _bgTransform->SetLocalScale(_originalScale + Vec3(swell, swell, 0));
      co_await NextFrame();
    }
  }
  _bgTransform->SetLocalScale(_originalScale);
}

void RewardCounter::Display(int value) {
  _rewardCounterValue = value;
  _rewardCounterText->SetText(fmt::format("{}{}", value, _isPercentage ? "%" : ""));
}

}  // namespace run
