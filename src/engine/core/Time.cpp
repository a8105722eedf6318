/*
 * Adds each frame's time to the clocks, then hands out fixed steps until they catch up with scaled
 * time; a remainder waits for the next frame.
 */
#include "engine/core/Time.h"

#include "engine/core/Math.h"

namespace engine {
namespace {

constexpr double kExactStep = 0.02;
constexpr double kLongestFrame = 0.1;
/// Keeps a frame that ends exactly on a step from missing it by a rounding error.
constexpr double kSlack = 1e-7;

}  // namespace

// Multiplied from a count, so that rounding errors do not add up.
double Time::FixedNow() const { return static_cast<double>(_steps) * kExactStep; }

float Time::FixedStepBlend() { return Clamp01(static_cast<float>((Self()._now - Self().FixedNow()) / kExactStep)); }

void Time::BeginFrame(double platformSeconds, bool isFrozen) {
  const double elapsed = std::max(0.0, platformSeconds - std::exchange(_lastPlatformSeconds, platformSeconds));
  // At scale 1 a stall of 0.5 s adds 0.5 to the unscaled clock but 0.1, or five steps, to the
  // scaled one.
  const double cut = std::min(elapsed, kLongestFrame);
  const double scaled = isFrozen ? 0 : cut * _scale;
  _unscaledNow += elapsed;
  _unscaledDelta = static_cast<float>(cut);
  _now += scaled;
  _delta = static_cast<float>(scaled);
  ++_frames;
}

bool Time::BeginFixedStep() {
  if (FixedNow() + kExactStep > _now + kSlack) return false;
  ++_steps;
  _isInFixedStep = true;
  return true;
}

}  // namespace engine
