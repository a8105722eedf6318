#pragma once

#include <cmath>
#include <vector>

#include "Recipe.h"

namespace baker {

/// Leaves room for everything below 14 kHz, and takes a quarter less space than a CD's rate.
constexpr int kSampleRate = 32000;

struct Frame {
  float left = 0, right = 0;

  Frame operator*(float gain) const { return {left * gain, right * gain}; }
  void operator+=(Frame other) {
    left += other.left;
    right += other.right;
  }
  /// From -1 (left only) to 1 (right only).
  Frame Panned(float pan) const { return {left * std::fmin(1.f, 1 - pan), right * std::fmin(1.f, 1 + pan)}; }
};

using Audio = std::vector<Frame>;

inline size_t FramesIn(double seconds) { return static_cast<size_t>(std::llround(seconds * kSampleRate)); }
inline float GainOf(double decibels) { return static_cast<float>(std::pow(10, decibels / 20)); }

/// One note held for `seconds`, with its release. The same arguments always give the same samples.
Audio Synthesize(const Voice& voice, int pitch, double seconds);

}  // namespace baker
