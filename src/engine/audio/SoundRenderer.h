#pragma once

#include <array>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/OggDecoder.h"
#include "engine/audio/Voice.h"

namespace engine {

class Sound;

/// Mixes voices into a device for as long as it lives. `Fill` may come from the device's thread; everything else is
/// for the game's. Mixing allocates nothing, nor does starting an effect that has played before.
class SoundRenderer final : public AudioFeed {
 public:
  explicit SoundRenderer(AudioOutput& output);
  ~SoundRenderer();

  /// Decodes an effect now, so that the frame that first plays it need not.
  void Prepare(const Sound& effect) { Decoded(effect); }
  void Start(PlaybackId id, const Sound& sound, VoiceSettings settings);
  void Adjust(PlaybackId id, VoiceSettings settings);
  void Stop(PlaybackId id);
  void SetPaused(bool isPaused);

  void Fill(std::span<float> samples) override;

 private:
  std::span<const StereoFrame> Decoded(const Sound& sound);
  OggDecoder& TakeStream();
  void Finish(std::span<float> samples);

  AudioOutput& _output;
  const double _sampleRate;
  OggDecoder _effectDecoder;
  std::unordered_map<const Sound*, std::vector<StereoFrame>> _decoded;
  /// Used in turn: one plays while the one before it fades out.
  std::array<OggDecoder, 2> _streams;
  std::size_t _nextStream = 0;

  /// Guards the rest, and each stream while a voice reads it.
  std::mutex _mutex;
  /// More than can play at once, since a stopped voice takes a moment to fade.
  std::array<Voice, 40> _voices;
  bool _isPaused = false;
  float _pauseGain = 1;
  float _limiterGain = 1;
};

}  // namespace engine
