#pragma once

#include "foundation/Foundation.h"

namespace foundation {

/// The engine's clock under a second time scale, by which menus and fades step. "Unscaled" here means free of
/// `Timescale` only: the engine's own scale still applies.
class BetterTimer {
 public:
  class BaseTimer;
  class Timer;
  class GoalTimer;

  static float Timescale() { return Runtime::Slot<BetterTimer>()._timescale; }
  static void SetTimescale(float scale) { Runtime::Slot<BetterTimer>()._timescale = scale; }
  static float GlobalTimeScale() { return Time::Scale(); }
  static void SetGlobalTimeScale(float scale) { Time::SetScale(scale); }
  static bool IsPaused() { return Timescale() <= 0; }
  static bool IsGlobalPaused() { return GlobalTimeScale() <= 0; }

  static float DeltaTime() { return DeltaTimeUnscaled() * Timescale(); }
  static float DeltaTimeUnscaled() { return Time::Delta(); }
  static float SmoothDeltaTime() { return SmoothDeltaTimeUnscaled() * Timescale(); }
  static float SmoothDeltaTimeUnscaled();
  static float FixedDeltaTime() { return FixedDeltaTimeUnscaled() * Timescale(); }
  static float FixedDeltaTimeUnscaled() { return Time::kFixedStep; }

  static float FixedTime() { return static_cast<float>(Time::FixedStepCount()) * Time::kFixedStep; }
  static float TimeSinceStartup() { return static_cast<float>(Time::UnscaledNow()); }
  static std::int64_t FrameCount() { return Time::FrameCount(); }

 private:
  float _timescale = 1;
};

}  // namespace foundation
