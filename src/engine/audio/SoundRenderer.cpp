/*
 * Connects the game's requests to the device's demand for samples. `Start` gets the frames ready,
 * decoded whole and kept for a short sound or through one of two streams for a long one, and puts
 * a voice in the least valuable place. `Fill` adds up the voices and passes the mix through the
 * pause fade and the limiter. Both sides meet at the voices, under the mutex.
 */
#include "engine/audio/SoundRenderer.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/audio/Sound.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr float kCeiling = 0.95f;
constexpr double kLimiterRecoverySeconds = 0.15;
constexpr double kPauseFadeSeconds = 0.01;

// A failure is only logged: the decoder then gives no frames, and a voice without frames ends by
// itself.
void Open(OggDecoder& decoder, const Sound& sound) {
  if (!decoder.Open(sound.File())) Log::Error("{} cannot be decoded", sound.Name());
}

}  // namespace

SoundRenderer::SoundRenderer(AudioOutput& output) : _output(output), _sampleRate(output.SampleRate()) {
  _output.SetFeed(this);
}

SoundRenderer::~SoundRenderer() { _output.SetFeed(nullptr); }

void SoundRenderer::Start(PlaybackId id, const Sound& sound, VoiceSettings settings) {
  // The slow work comes before the lock, so that the device never waits for it.
  Voice::Source source{.step = sound.SampleRate() / _sampleRate};
  // Both branches stay outside the lock below; `TakeStream` takes the same mutex, which is not
  // recursive.
  if (sound.IsStreamed()) {
    source.stream = &TakeStream();
    Open(*source.stream, sound);
  } else {
    source.frames = Decoded(sound);
  }

  const std::lock_guard lock(_mutex);
  const auto worth = [](const Voice& voice) {
    // False sorts before true, so a silent voice goes first, then one that is fading out, then one
    // that does not loop, and among equals the lowest id.
    return std::tuple(voice.IsSounding(), !voice.IsFadingOut(), voice.IsLooping(), voice.Id());
  };
  const auto isWorthLess = [&](const Voice& a, const Voice& b) { return worth(a) < worth(b); };
  *std::min_element(_voices.begin(), _voices.end(), isWorthLess) = Voice(id, source, settings);
}

std::span<const StereoFrame> SoundRenderer::Decoded(const Sound& sound) {
  // The entry stays even if decoding fails, so a broken effect is not tried again. Voices keep
  // spans into these vectors, which a rehash does not move.
  const auto [entry, isNew] = _decoded.try_emplace(&sound);
  std::vector<StereoFrame>& frames = entry->second;
  if (isNew) {
    Open(_effectDecoder, sound);
    // Seconds times rate gives back the frame count; the second resize cuts it to what was really
    // read.
    frames.resize(std::lround(sound.Seconds() * sound.SampleRate()));
    frames.resize(_effectDecoder.Read(frames));
  }
  return frames;
}

OggDecoder& SoundRenderer::TakeStream() {
  OggDecoder& stream = _streams[_nextStream++ % _streams.size()];
  const std::lock_guard lock(_mutex);
  // A voice still reading this decoder must go before `Start` reopens it without the lock.
  for (Voice& voice : _voices) {
    if (voice.Reads(stream)) voice = Voice();
  }
  return stream;
}

void SoundRenderer::Adjust(PlaybackId id, VoiceSettings settings) {
  const std::lock_guard lock(_mutex);
  for (Voice& voice : _voices) {
    if (voice.Id() == id) voice.Adjust(settings);
  }
}

void SoundRenderer::Stop(PlaybackId id) {
  const std::lock_guard lock(_mutex);
  for (Voice& voice : _voices) {
    if (voice.Id() == id) voice.FadeOut();
  }
}

void SoundRenderer::SetPaused(bool isPaused) {
  const std::lock_guard lock(_mutex);
  _isPaused = isPaused;
}

void SoundRenderer::Fill(std::span<float> samples) {
  std::fill(samples.begin(), samples.end(), 0.0f);
  const std::lock_guard lock(_mutex);
  // The voices go on until the fade has reached 0 and then stand still, so they resume where they
  // were.
  if (_isPaused && _pauseGain == 0) return;
  for (Voice& voice : _voices) voice.AddTo(samples);
  Finish(samples);
}

/// Fades around a pause, and turns the whole mix down at a peak and slowly up again, which keeps the wave's shape.
void SoundRenderer::Finish(std::span<float> samples) {
  // At 48000 Hz the pause gain moves by 1/480 a frame, a full fade in 480 frames.
  const auto pauseStep = static_cast<float>((_isPaused ? -1 : 1) / (kPauseFadeSeconds * _sampleRate));
  const auto recovery = static_cast<float>(1 / (kLimiterRecoverySeconds * _sampleRate));
  for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
    _pauseGain = std::clamp(_pauseGain + pauseStep, 0.0f, 1.0f);
    _limiterGain += (1 - _limiterGain) * recovery;
    const float peak = std::max(std::abs(samples[i]), std::abs(samples[i + 1]));
    // The gain drops within the same frame: a peak of 1.9 sets it to 0.5, which puts the sample at
    // 0.95.
    if (peak * _limiterGain > kCeiling) _limiterGain = kCeiling / peak;
    samples[i] *= _pauseGain * _limiterGain;
    samples[i + 1] *= _pauseGain * _limiterGain;
  }
}

}  // namespace engine
