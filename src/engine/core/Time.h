#pragma once

#include <cstdint>

#include "engine/core/Runtime.h"

namespace engine {

/// The engine's clocks, in seconds. Scaled time runs at the time scale, loses what a frame has beyond a tenth of a
/// second and stands still while the game is frozen. Inside a fixed step, `Now` and `Delta` are that step's.
class Time {
 public:
  static constexpr float kFixedStep = 0.02f;

  static double Now() { return Self()._isInFixedStep ? Self().FixedNow() : Self()._now; }
  static float Delta() { return Self()._isInFixedStep ? kFixedStep : Self()._delta; }
  static double UnscaledNow() { return Self()._unscaledNow; }
  static float UnscaledDelta() { return Self()._unscaledDelta; }
  static std::int64_t FrameCount() { return Self()._frames; }

  static float Scale() { return Self()._scale; }
  static void SetScale(float scale) { Self()._scale = scale > 0 ? scale : 0; }
  /// Frames a second that the platform's loop should not exceed; 0 leaves it to the display.
  static int FrameRateCap() { return Self()._frameRateCap; }
  static void SetFrameRateCap(int framesPerSecond) { Self()._frameRateCap = framesPerSecond; }

  static bool IsInFixedStep() { return Self()._isInFixedStep; }
  static std::int64_t FixedStepCount() { return Self()._steps; }
  /// How far this frame lies between the last fixed step and the next, from 0 to 1.
  static float FixedStepBlend();

 private:
  friend class Runtime;

  static Time& Self() { return Runtime::Slot<Time>(); }
  double FixedNow() const;
  void Restart(double platformSeconds) { _lastPlatformSeconds = platformSeconds; }
  void BeginFrame(double platformSeconds, bool isFrozen);
  bool BeginFixedStep();
  void EndFixedStep() { _isInFixedStep = false; }

  double _lastPlatformSeconds = 0;
  double _now = 0;
  double _unscaledNow = 0;
  float _delta = 0;
  float _unscaledDelta = 0;
  float _scale = 1;
  std::int64_t _frames = 0;
  std::int64_t _steps = 0;
  int _frameRateCap = 0;
  bool _isInFixedStep = false;
};

}  // namespace engine
