#pragma once

#include <vector>

#include "engine/audio/AudioOutput.h"

namespace platform {

/// Where the page (`page/speaker.js`) fetches its sound, between frames.
class BrowserSpeaker final : public engine::AudioOutput {
 public:
  explicit BrowserSpeaker(int sampleRate) : _sampleRate(sampleRate) {}

  int SampleRate() const override { return _sampleRate; }
  void SetFeed(engine::AudioFeed* feed) override { _feed = feed; }

  /// The next frames, all the left side's and then all the right's, as a buffer of the page takes them; good until
  /// the next call.
  std::span<const float> Mix(int frames) {
    _samples.assign(frames * 2, 0);
    if (_feed) _feed->Fill(_samples);
    _sides.resize(_samples.size());
    for (int i = 0; i < frames; ++i) {
      _sides[i] = _samples[2 * i];
      _sides[frames + i] = _samples[2 * i + 1];
    }
    return _sides;
  }

 private:
  int _sampleRate;
  engine::AudioFeed* _feed = nullptr;
  std::vector<float> _samples;
  std::vector<float> _sides;
};

}  // namespace platform
