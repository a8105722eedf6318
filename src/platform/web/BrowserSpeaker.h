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

  /// The next frames, interleaved; good until the next call.
  std::span<const float> Mix(int frames) {
    _samples.assign(frames * 2, 0);
    if (_feed) _feed->Fill(_samples);
    return _samples;
  }

 private:
  int _sampleRate;
  engine::AudioFeed* _feed = nullptr;
  std::vector<float> _samples;
};

}  // namespace platform
