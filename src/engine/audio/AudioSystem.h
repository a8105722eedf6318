#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Playback.h"
#include "engine/audio/Sound.h"
#include "engine/core/Runtime.h"

namespace engine {

class SoundRenderer;

/// Keeps account of what is playing, by the frame's clock, so that the game behaves the same with or without a sound
/// device. Only with one is anything decoded or mixed. While the game is frozen or hidden, sounds hold their place and
/// only loops can start.
class AudioSystem final : public System {
 public:
  /// Beyond either limit the oldest effect makes way. Loops and music never do.
  static constexpr std::size_t kMostPlaybacks = 24;
  static constexpr std::size_t kMostOfOneSound = 4;

  static AudioSystem& Shared() { return Runtime::Slot<AudioSystem>(); }

  AudioSystem();
  ~AudioSystem() override;

  const Sound* Load(std::string_view path);

  PlaybackId Play(const Sound& sound, const PlaybackSettings& settings);
  void Change(PlaybackId id, const PlaybackSettings& settings);
  void Stop(PlaybackId id);
  bool IsPlaying(PlaybackId id) const;

  /// How often this sound is among the last several hundred started, not counting silent plays.
  int TimesHeard(std::string_view name) const;
  /// The gain at which this sound is playing right now; 0 if it is not, or cannot be heard.
  float PresentGain(std::string_view name) const;

 private:
  struct Record {
    std::string_view name;
    /// After the mixer: 0 is silent.
    float gain;
  };

  struct Playback {
    PlaybackId id;
    const Sound* sound;
    PlaybackSettings settings;
    double position = 0;
  };

  void OnInput() override;
  void OnFrameEnd() override;
  bool MakeRoomFor(const Sound& sound);

  std::map<std::string, Sound, std::less<>> _sounds;
  std::vector<const Sound*> _unprepared;
  /// Oldest first.
  std::vector<Playback> _playbacks;
  std::vector<Record> _history;
  PlaybackId _lastId = 0;
  /// Null without a device. It reads the sounds, so it must end before they do.
  std::unique_ptr<SoundRenderer> _renderer;
};

}  // namespace engine
