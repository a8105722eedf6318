/*
 * Averages the frame time and shows it together with its reciprocal, the rate.
 */
#include "foundation/widgets/FPSCounter.h"

#include "engine/ui/Text.h"

namespace foundation {
namespace {

Color ColorOf(float rate) {
  if (rate >= 60) return {0, 0, 1, 1};
  if (rate >= 45) return {0, 1, 0, 1};
  if (rate > 30) return {1, 235 / 255.f, 4 / 255.f, 1};
  return {1, 0, 0, 1};
}

}  // namespace

REGISTER(FPSCounter)

void FPSCounter::OnFrame() {
  // Moves a tenth of the way to the newest frame: an average of 20 ms and then a 30 ms frame give
  // 21 ms.
  _time = Lerp(_time, Time::UnscaledDelta(), 0.1f);
  if (_time <= 0) return;
  _text->SetText(fmt::format("{:.1f} ms ({:.0f} fps)", _time * 1000, 1 / _time));
  _text->SetColor(ColorOf(1 / _time));
}

}  // namespace foundation
