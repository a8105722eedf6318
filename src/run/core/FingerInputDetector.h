#pragma once

#include "run/core/IInputDetector.h"

namespace run {

/// Reads the first finger on the screen. One that was already down when the scene came is ignored until it lifts.
class FingerInputDetector final : public Component, public IInputDetector {
 public:
  Signal<>& InputStarted() override { return _inputStarted; }
  Signal<float>& OnDelta() override { return _onDelta; }
  Signal<>& InputEnded() override { return _inputEnded; }
  bool IsThereInput() const override { return _isTouching; }

 private:
  void OnFrame() override { DetectFingerMovement(); }
  /// A mouse reaches the game as a finger.
  void DetectFingerMovement();
  void BeginTouch(Vec2 position);
  void ProcessTouchMovement(Vec2 position);
  void EndTouch();
  float CalculateHorizontalDelta(Vec2 position) const { return position.x - _previousPosition.x; }

  Signal<> _inputStarted;
  Signal<float> _onDelta;
  Signal<> _inputEnded;
  Vec2 _previousPosition{0};
  bool _isTouching = false;
};

}  // namespace run
