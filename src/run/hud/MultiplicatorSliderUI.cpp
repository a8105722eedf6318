/*
 * Swings a needle to and fro along an arc until Stop, and tracks which section its value lies in.
 * Enabling it again restarts the swing and forgets the section.
 */
#include "run/hud/MultiplicatorSliderUI.h"

#include "engine/ui/RectTransform.h"

namespace run {

REGISTER(MultiplicatorSliderUI)

void MultiplicatorSliderUI::Stop() {
  _isStopped = true;
  const MultiplicatorSection* section = CurrentSection();
  Log::Info("Stopped at value {}, section {}, multiply {}", _currentValue, _currentSectionIndex,
            section ? fmt::format("{}", section->Value) : "none");
  Stopped();
}

const MultiplicatorSection* MultiplicatorSliderUI::CurrentSection() const {
  // Null until a frame has found a section.
  return _currentSectionIndex < 0 ? nullptr : &_sections[_currentSectionIndex];
}

void MultiplicatorSliderUI::OnEnable() {
  _isStopped = false;
  _currentSectionIndex = -1;
}

void MultiplicatorSliderUI::OnFrame() {
  if (_isStopped) return;
  // With a duration of 2, time 3 is on the way back: PingPong gives 1 and the phase is 0.5.
  const float phase = PingPong(static_cast<float>(Time::Now()), _duration) / _duration;
  _currentValue = _movementCurve.Evaluate(phase);
  PlaceNeedle(phase);
  SelectSection();
}

void MultiplicatorSliderUI::PlaceNeedle(float phase) {
  // The sine lifts the needle by nothing at either end and by the full height halfway.
  const Vec2 position = Lerp(_posStart, _posEnd, _currentValue) + Vec2(0, _curveHeight * std::sin(kPi * phase));
  _handle->SetAnchoredPosition(position);

  const Vec2 outward = position - (_posStart + _posEnd) / 2.0f;
  // Maps the direction from the midpoint to a share of a turn: straight up is 90 degrees, so 270 /
  // 360 = 0.75.
  const float turn = Repeat(Degrees(std::atan2(outward.y, outward.x)) + 180, 360) / 360;
  _handle->Owner().SetLocalRotation(Euler({0, 0, _rotationOffset + Lerp(_minRotationAngle, _maxRotationAngle, turn)}));
}

void MultiplicatorSliderUI::SelectSection() {
  for (int i = 0; i < Count(_sections); ++i) {
    if (i == _currentSectionIndex || _currentValue < _sections[i].Start || _currentValue > _sections[i].End) continue;
    _currentSectionIndex = i;
    return;
  }
}

}  // namespace run
