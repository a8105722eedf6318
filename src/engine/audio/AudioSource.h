#pragma once

#include "engine/audio/Mixer.h"
#include "engine/audio/Playback.h"
#include "engine/audio/Sound.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays its clip, and any number of one-shots beside it. Sounds run in real time, whatever the time scale.
/// In content: `{"_clip": "sound/music/menu", "_isLooping": true, "_group": "Volume_Background"}`.
class AudioSource final : public Component {
 public:
  /// Starts the clip from its beginning. Nothing plays without a clip, or while the source is disabled or inactive.
  void Play();
  /// Stops the clip, as disabling the source does.
  void Stop();
  /// Whether the clip is playing. The answer is the same with or without a sound device.
  bool IsPlaying() const;

  /// Plays a sound once, with the source's present volume, pitch and group; null does nothing. It always rings out,
  /// so a button may close its own popup.
  void PlayOneShot(const Sound* sound) const;

  const Sound* Clip() const { return _clip; }
  /// Another clip stops the one that is playing.
  void SetClip(const Sound* clip);

  // These reach the clip while it plays.
  float Volume() const { return _volume; }
  void SetVolume(float volume);
  float Pitch() const { return _pitch; }
  void SetPitch(float pitch);
  bool IsLooping() const { return _isLooping; }
  void SetLooping(bool isLooping);
  /// From `MixerGroup::Find`; null goes past the mixer.
  const MixerGroup* Group() const { return _group; }
  void SetGroup(const MixerGroup* group);

 private:
  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void OnDestroy() override { Stop(); }

  PlaybackSettings Settings() const { return {_volume, _pitch, _isLooping, _group}; }
  void ApplySettings() const;

  const Sound* _clip = nullptr;
  float _volume = 1;
  float _pitch = 1;
  bool _isLooping = false;
  const MixerGroup* _group = nullptr;
  bool _playOnEnable = false;

  PlaybackId _playback = 0;

  REFLECT(AudioSource, Component, _clip, _volume, _pitch, _isLooping, _group, _playOnEnable, Play, Stop, PlayOneShot)
};

}  // namespace engine
