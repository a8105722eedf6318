/*
 * Keeps the list of playbacks that the game's questions are answered from, and mirrors it to a
 * `SoundRenderer` if there is a device. `Play` makes room, notes the playback and starts a voice
 * under the same id. `OnInput` then advances positions by unscaled time and drops what has ended,
 * while `OnFrameEnd` passes on the pause state and the present settings, which is how the effect
 * of `Change` reaches the voices.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Mixer.h"
#include "engine/audio/SoundRenderer.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

constexpr std::size_t kHistoryLength = 1024;

bool IsPaused() { return Runtime::IsFrozen() || Runtime::IsHidden(); }

/// Like `std::clamp`, but NaN counts as `least`.
float Within(float value, float least, float most) { return value > least ? std::min(value, most) : least; }

VoiceSettings Resolve(const PlaybackSettings& settings) {
  // Half volume in a group with a gain of 0.5 gives 0.25; without a group the volume stands alone.
  const float gain = Within(settings.volume, 0, 1) * (settings.group ? settings.group->Gain() : 1);
  return {gain, Within(settings.pitch, 0.1f, 4), settings.isLooping};
}

}  // namespace

AudioSystem::AudioSystem() {
  _playbacks.reserve(kMostPlaybacks);
  _history.reserve(kHistoryLength);
  if (AudioOutput* output = Runtime::Host().Audio()) _renderer = std::make_unique<SoundRenderer>(*output);
}

AudioSystem::~AudioSystem() = default;

const Sound* AudioSystem::Load(std::string_view path) {
  if (const auto known = _sounds.find(path); known != _sounds.end()) return &known->second;
  std::optional<std::string> file = Runtime::Host().ReadAsset(std::string(path) + ".ogg");
  // Nothing is stored for a missing or broken file, so a later call for the same path reads it
  // again.
  if (!file) return nullptr;
  Sound sound(std::string(path), std::move(*file));
  if (sound.Seconds() <= 0) {
    Log::Error("{}.ogg is not a whole Ogg Vorbis file", path);
    return nullptr;
  }
  // Entries of a `std::map` stay where they are as others are added, so this pointer can be handed
  // out and kept.
  const Sound* loaded = &_sounds.emplace(path, std::move(sound)).first->second;
  if (_renderer && !loaded->IsStreamed()) _unprepared.push_back(loaded);
  return loaded;
}

PlaybackId AudioSystem::Play(const Sound& sound, const PlaybackSettings& settings) {
  // The pause is tested first, so that an effect refused for it pushes no other sound out.
  if ((IsPaused() && !settings.isLooping) || !MakeRoomFor(sound)) return 0;
  // Counted up before use, so the first id is 1 and 0 stays free to mean that nothing was started.
  const PlaybackId id = ++_lastId;
  const VoiceSettings voice = Resolve(settings);
  _playbacks.push_back({id, &sound, settings});
  // A full history loses its older half at once, so from then on it covers between 513 and 1024
  // plays.
  if (_history.size() == kHistoryLength) _history.erase(_history.begin(), _history.begin() + kHistoryLength / 2);
  _history.push_back({sound.Name(), voice.gain});
  if (_renderer) _renderer->Start(id, sound, voice);
  return id;
}

bool AudioSystem::MakeRoomFor(const Sound& sound) {
  const auto isSame = [&](const Playback& playback) { return playback.sound == &sound; };
  const std::size_t copies = std::count_if(_playbacks.begin(), _playbacks.end(), isSame);
  const bool hasTooManyCopies = copies >= kMostOfOneSound;
  if (!hasTooManyCopies && _playbacks.size() < kMostPlaybacks) return true;
  // The list is oldest first, so the first match gives way: a fifth copy replaces the oldest of
  // its own four, while a full list gives up its oldest effect of any name.
  for (const Playback& playback : _playbacks) {
    if (playback.settings.isLooping || playback.sound->IsStreamed()) continue;
    if (hasTooManyCopies && !isSame(playback)) continue;
    // This erases from the list being walked, so the loop must be left right after it.
    Stop(playback.id);
    return true;
  }
  return false;
}

void AudioSystem::Change(PlaybackId id, const PlaybackSettings& settings) {
  for (Playback& playback : _playbacks) {
    if (playback.id == id) playback.settings = settings;
  }
}

void AudioSystem::Stop(PlaybackId id) {
  std::erase_if(_playbacks, [id](const Playback& playback) { return playback.id == id; });
  if (_renderer && id != 0) _renderer->Stop(id);
}

bool AudioSystem::IsPlaying(PlaybackId id) const {
  return std::any_of(_playbacks.begin(), _playbacks.end(), [id](const Playback& each) { return each.id == id; });
}

int AudioSystem::TimesHeard(std::string_view name) const {
  const auto isHeard = [name](const Record& record) { return record.name == name && record.gain > 0; };
  return static_cast<int>(std::count_if(_history.begin(), _history.end(), isHeard));
}

float AudioSystem::PresentGain(std::string_view name) const {
  float gain = 0;
  for (const Playback& playback : _playbacks) {
    if (playback.sound->Name() == name) gain = std::max(gain, Resolve(playback.settings).gain);
  }
  return IsPaused() ? 0 : gain;
}

void AudioSystem::OnInput() {
  if (IsPaused()) return;
  for (Playback& playback : _playbacks) {
    playback.position += Time::UnscaledDelta() * Resolve(playback.settings).pitch;
    // Keeps the time past the end: a loop of 2 seconds that reaches 2.1 goes on from 0.1.
    if (playback.settings.isLooping) playback.position = std::fmod(playback.position, playback.sound->Seconds());
  }
  // The device runs a little behind, so its voice is left to finish by itself.
  std::erase_if(_playbacks, [](const Playback& playback) { return playback.position >= playback.sound->Seconds(); });
}

void AudioSystem::OnFrameEnd() {
  if (!_renderer) return;
  _renderer->SetPaused(IsPaused());
  // Resolved afresh in each frame, so a new gain of a mixer group reaches sounds that already
  // play.
  for (const Playback& playback : _playbacks) _renderer->Adjust(playback.id, Resolve(playback.settings));
  // All at once: sounds are found as objects are made, mostly by a scene that loads, and that frame is long anyway.
  // Spread over the frames after it, each effect would cost a frame of the run as much as a busy moment does. A hidden
  // game leaves them for when it is shown again, so as to use next to no processor.
  if (Runtime::IsHidden()) return;
  for (const Sound* effect : _unprepared) _renderer->Prepare(*effect);
  _unprepared.clear();
}

}  // namespace engine
