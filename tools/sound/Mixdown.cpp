#include "Mixdown.h"

#include <algorithm>
#include <map>

#include "Programs.h"

namespace baker {
namespace {

/// Low enough that the encoder's overshoot stays clear of full scale.
constexpr double kCeilingDecibels = -4;
constexpr double kReverbSeconds = 2;
constexpr double kEchoBars = 3.0 / 16;
constexpr int kEchoes = 3;

float PeakOf(Frame frame) { return std::max(std::abs(frame.left), std::abs(frame.right)); }

/// The RMS of the loudest stretch of `window` frames.
float Loudness(const Audio& audio, size_t window) {
  const auto power = [&](size_t i) { return (audio[i].left * audio[i].left + audio[i].right * audio[i].right) / 2; };
  double sum = 0, most = 0;
  for (size_t i = 0; i < audio.size(); ++i) {
    sum += power(i);
    if (i >= window) sum -= power(i - window);
    most = std::max(most, sum);
  }
  return static_cast<float>(std::sqrt(most / window));
}

void SetLoudness(Audio& audio, double decibels, size_t window) {
  const float gain = GainOf(decibels) / std::max(Loudness(audio, window), 1e-9f);
  for (Frame& frame : audio) frame = frame * gain;
}

void Add(Audio& into, const Audio& audio, size_t at = 0, float gain = 1, float pan = 0) {
  if (into.size() < at + audio.size()) into.resize(at + audio.size());
  const Frame gains = Frame{gain, gain}.Panned(pan);
  for (size_t i = 0; i < audio.size(); ++i) into[at + i] += {audio[i].left * gains.left, audio[i].right * gains.right};
}

/// Whatever rings past the end is laid over the start, as it would be on the second time round.
void Wrap(Audio& audio, size_t length) {
  for (size_t i = length; i < audio.size(); ++i) audio[i % length] += audio[i];
  audio.resize(length);
}

/// Ducks on every beat and swells back, which leaves the kick drum room.
void Pump(Audio& audio, double depth, double beatSeconds) {
  for (size_t i = 0; i < audio.size(); ++i) {
    const double beats = i / (beatSeconds * kSampleRate), beat = beats - std::floor(beats);
    const double duck = std::max({0.0, 1 - beat / 0.6, (beat - 0.97) / 0.03});
    audio[i] = audio[i] * static_cast<float>(1 - depth * duck * duck);
  }
}

Audio Play(const Track& track, double barSeconds) {
  Audio audio;
  std::map<std::pair<int, size_t>, Audio> known;
  for (const Note& note : track.notes) {
    const double held = note.length * barSeconds * track.gate;
    Audio& sound = known[{note.pitch, FramesIn(held)}];
    if (sound.empty()) sound = Synthesize(track.voice, note.pitch, held);
    Add(audio, sound, FramesIn(note.start * barSeconds), note.strength, track.pan);
  }
  if (track.echo > 0) {
    const Audio dry = audio;
    for (int i = 1; i <= kEchoes; ++i) {
      Add(audio, dry, FramesIn(i * kEchoBars * barSeconds), std::pow(track.echo, i), i % 2 ? -0.7f : 0.7f);
    }
  }
  if (track.pump > 0) Pump(audio, track.pump, barSeconds / 4);
  return audio;
}

/// Rounds off the few peaks that come near the ceiling and leaves the rest untouched.
float Limit(float sample) {
  const float ceiling = GainOf(kCeilingDecibels), knee = 0.6f * ceiling;
  const float over = std::abs(sample) - knee;
  return over <= 0 ? sample : std::copysign(knee + (ceiling - knee) * std::tanh(over / (ceiling - knee)), sample);
}

/// A voice is busy until its effect ends, so the inaudible end of the tail is cut.
void TrimTail(Audio& audio, double level) {
  const float floor = GainOf(level - 32);
  while (!audio.empty() && PeakOf(audio.back()) < floor) audio.pop_back();
  const size_t fade = audio.size() / 5;
  for (size_t i = 0; i < fade; ++i) {
    Frame& frame = audio[audio.size() - 1 - i];
    frame = frame * (static_cast<float>(i) / fade);
  }
}

}  // namespace

Audio MixDown(const Recipe& recipe, const std::filesystem::path& scratch) {
  const double barSeconds = 4 * 60 / recipe.tempo;
  const size_t loop = FramesIn(recipe.loopBars * barSeconds);
  const size_t window = FramesIn(loop > 0 ? barSeconds : 0.1);

  // Each part is measured and set to its level, so changing a voice does not upset the balance.
  Audio mix, send;
  const auto addPart = [&](Audio part, double level, double room) {
    SetLoudness(part, level - 30, window);
    Add(mix, part);
    if (room > 0) Add(send, part, 0, room);
  };
  addPart(Synthesize(recipe.layers, 69, 0.1), 0, recipe.room);
  for (const Track& track : recipe.tracks) addPart(Play(track, barSeconds), track.level, track.room + recipe.room);
  if (!send.empty()) {
    send.resize(send.size() + FramesIn(kReverbSeconds));
    Add(mix, Reverberate(send, loop > 0 ? Room::Hall : Room::Small, scratch));
  }

  if (loop > 0) {
    Wrap(mix, loop);
    SetLoudness(mix, recipe.level, loop);
  } else {
    for (Frame& frame : mix) frame.left = frame.right = (frame.left + frame.right) / 2;
    SetLoudness(mix, recipe.level, window);
    TrimTail(mix, recipe.level);
  }
  for (Frame& frame : mix) frame = {Limit(frame.left), Limit(frame.right)};
  return mix;
}

}  // namespace baker
