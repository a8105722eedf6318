#pragma once

#include "engine/animation/Curve.h"
#include "run/Run.h"

namespace engine {
class RectTransform;
}

namespace run {

/// A range of the needle's values, with both ends, and the multiplier that it is worth.
struct MultiplicatorSection {
  float Start = 0;
  float End = 0;
  float Value = 0;

  REFLECT_RECORD(MultiplicatorSection, Start, End, Value)
};

/// A needle that swings along an arc over a row of multipliers until it is stopped. It follows the engine's clock, so
/// showing it does not restart the swing.
class MultiplicatorSliderUI final : public Component {
 public:
  Event<> Stopped;

  void Stop();
  void Resume() { _isStopped = false; }
  /// The needle's value, not the multiplier.
  float GetCurrentValue() const { return _currentValue; }
  /// Null until the needle has been over one.
  const MultiplicatorSection* CurrentSection() const;

 private:
  void OnEnable() override;
  void OnFrame() override;
  void PlaceNeedle(float phase);
  void SelectSection();

  Ref<RectTransform> _handle;
  Vec2 _posStart{0};
  Vec2 _posEnd{0};
  float _curveHeight = 0;
  Curve _movementCurve;
  /// Of one sweep from end to end.
  float _duration = 1;
  float _rotationOffset = 0;
  float _minRotationAngle = -45;
  float _maxRotationAngle = 45;
  std::vector<MultiplicatorSection> _sections;

  bool _isStopped = false;
  float _currentValue = 0;
  int _currentSectionIndex = -1;

  REFLECT(MultiplicatorSliderUI, Component, Stopped, _handle, _posStart, _posEnd, _curveHeight, _movementCurve,
          _duration, _rotationOffset, _minRotationAngle, _maxRotationAngle, _sections, Stop, Resume)
};

}  // namespace run
