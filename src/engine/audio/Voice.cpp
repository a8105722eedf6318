/*
 * Plays one source at any speed by sliding a window of four frames along it and reading the curve
 * between the middle two. `AddTo` pulls frames through `NextFrame`, which asks `NextBlock` for
 * more when its span is used up. A voice ends when no more frames come or when its fade reaches 0.
 */
#include "engine/audio/Voice.h"

#include <cmath>

namespace engine {
namespace {

/// The share of the way to its target that a gain moves each frame: it settles in about 15 ms.
constexpr float kGlide = 0.008f;
constexpr float kInaudible = 0.0001f;

/// The Catmull-Rom curve between `b` and `c`.
float Interpolate(float a, float b, float c, float d, float t) {
  // It gives `b` at 0 and `c` at 1, so neighbouring pieces join.
  return b + 0.5f * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
}

}  // namespace

Voice::Voice(PlaybackId id, Source source, VoiceSettings settings)
    : _id(id), _source(source), _settings(settings), _gain(settings.gain), _isSounding(true), _unread(source.frames) {}

void Voice::FadeOut() {
  _isFadingOut = true;
  if (!_hasBegun) _isSounding = false;
}

void Voice::AddTo(std::span<float> samples) {
  _hasBegun = true;
  const float target = _isFadingOut ? 0 : _settings.gain;
  for (size_t i = 0; i + 1 < samples.size() && _isSounding; i += 2) {
    // Starting at 3 loads three frames, which puts the first output exactly on the first frame. At
    // a step of 0.5, a new frame is then loaded for every second output.
    for (; _between >= 1; _between -= 1) _window = {_window[1], _window[2], _window[3], NextFrame()};
    const auto& [a, b, c, d] = _window;
    const float t = static_cast<float>(_between);
    samples[i] += _gain * Interpolate(a.left, b.left, c.left, d.left, t);
    samples[i + 1] += _gain * Interpolate(a.right, b.right, c.right, d.right, t);
    _between += _source.step * _settings.pitch;
    // The glide alone only comes near its target; the snap lets a fade reach the exact 0 tested
    // below.
    _gain = std::abs(target - _gain) < kInaudible ? target : _gain + (target - _gain) * kGlide;
  }
  if (_isFadingOut && _gain == 0) _isSounding = false;
}

StereoFrame Voice::NextFrame() {
  if (_unread.empty()) _unread = NextBlock();
  if (_unread.empty()) {
    _isSounding = false;
    return {};
  }
  const StereoFrame frame = _unread.front();
  _unread = _unread.subspan(1);
  return frame;
}

std::span<const StereoFrame> Voice::NextBlock() {
  if (!_source.stream) return _settings.isLooping ? _source.frames : std::span<const StereoFrame>();
  size_t count = _source.stream->Read(_streamed);
  // If nothing comes even after rewinding, the count stays 0 and the voice ends instead of looping
  // forever.
  if (count == 0 && _settings.isLooping) {
    _source.stream->Rewind();
    count = _source.stream->Read(_streamed);
  }
  return {_streamed.data(), count};
}

}  // namespace engine
