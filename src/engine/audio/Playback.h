#pragma once

#include <cstdint>

namespace engine {

class MixerGroup;

/// Names one playing of a sound. It is never used again, so a stale one is harmless; 0 names none.
using PlaybackId = std::uint64_t;

struct PlaybackSettings {
  float volume = 1;
  /// The speed as well: 2 is an octave up and half as long.
  float pitch = 1;
  bool isLooping = false;
  /// Null goes past the mixer.
  const MixerGroup* group = nullptr;
};

}  // namespace engine
