/*
 * Moves bars towards their targets: on each frame the shown value is read back from the widget,
 * advanced by `Step` and written again, so the widget itself holds the progress.
 */
#include "foundation/widgets/SmoothBars.h"

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "foundation/helpers/BetterTimer.h"

namespace foundation {
namespace {

constexpr float kCloseEnough = 1e-4f;

}  // namespace

REGISTER(SmoothImageFill)
REGISTER(SmoothSlider)

float SmoothBar::Step(float shown) const {
  if (std::abs(shown - _fillTarget) <= kCloseEnough) return shown;
  // At speed 1, a frame of 0.1 seconds takes 0.2 to 0.3 on the way to 1.
  const float next = MoveTowards(shown, _fillTarget, BetterTimer::DeltaTime() * _fillSpeed);
  return std::abs(next - _fillTarget) <= kCloseEnough ? _fillTarget : next;
}

void SmoothImageFill::OnCreate() {
  // Target and display start equal, so the bar rests until a target is set.
  _fillTarget = _startFill;
  if (_image) _image->SetFillAmount(_startFill);
}

void SmoothImageFill::OnFrame() {
  if (_image) _image->SetFillAmount(Step(_image->FillAmount()));
}

void SmoothSlider::SetTarget(float fill) { _fillTarget = Clamp(fill, _slider->MinValue(), _slider->MaxValue()); }

void SmoothSlider::OnCreate() {
  _fillTarget = _startFill;
  if (_slider) _slider->SetValue(_startFill);
}

void SmoothSlider::OnFrame() {
  if (_slider) _slider->SetValue(Step(_slider->Value()));
}

}  // namespace foundation
