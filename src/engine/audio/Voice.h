#pragma once

#include <array>
#include <span>

#include "engine/audio/OggDecoder.h"
#include "engine/audio/Playback.h"

namespace engine {

struct VoiceSettings {
  float gain = 0;
  float pitch = 1;
  bool isLooping = false;
};

/// One sound being mixed: it resamples its frames to the device's rate and glides between gains, so that neither a
/// change of volume nor a stop clicks.
class Voice {
 public:
  /// Either every frame, already decoded, or an open stream.
  struct Source {
    std::span<const StereoFrame> frames;
    OggDecoder* stream = nullptr;
    /// Source frames for each output frame, at pitch 1.
    double step = 1;
  };

  Voice() = default;
  Voice(PlaybackId id, Source source, VoiceSettings settings);

  PlaybackId Id() const { return _id; }
  bool IsSounding() const { return _isSounding; }
  bool IsFadingOut() const { return _isFadingOut; }
  bool IsLooping() const { return _settings.isLooping; }
  bool Reads(const OggDecoder& stream) const { return _isSounding && _source.stream == &stream; }

  void Adjust(VoiceSettings settings) { _settings = settings; }
  /// A voice that has not been heard yet ends at once.
  void FadeOut();

  /// Adds its next frames to interleaved stereo samples.
  void AddTo(std::span<float> samples);

 private:
  StereoFrame NextFrame();
  std::span<const StereoFrame> NextBlock();

  PlaybackId _id = 0;
  Source _source;
  VoiceSettings _settings;
  float _gain = 0;
  bool _isSounding = false;
  bool _hasBegun = false;
  bool _isFadingOut = false;

  std::array<StereoFrame, 256> _streamed;
  std::span<const StereoFrame> _unread;
  /// The output lies `_between` of the way from the second of these to the third.
  std::array<StereoFrame, 4> _window;
  double _between = 3;
};

}  // namespace engine
