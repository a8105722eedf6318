#pragma once

#include "foundation/Foundation.h"

namespace engine {
class Sound;
class AudioSource;
}  // namespace engine

namespace foundation {

/// Plays the music and the menu's effects, and holds the mixer to the player's settings. Without the component every
/// call does nothing, and so does one with a null clip.
class AudioManager : public Component {
 public:
  static void RefreshSettings();
  static void PlaySfx(const Sound* clip);
  /// Replaces the music, fading through silence. It takes over from a change that is under way.
  static void ChangeBackground(const Sound* clip, float fadeTime);
  /// Forces all sound off, or gives it back to the setting.
  static void OverrideMute(bool isMuted);

 protected:
  virtual void OnAwake() {}
  virtual void OnRefreshSettings() {}

 private:
  void OnCreate() override;
  void OnStart() override;
  Routine FadeToBackground(const Sound* clip, float halfTime);
  Routine FadeMusic(float from, float to, float seconds);
  void PlayBackground(const Sound* clip);

  Ref<AudioSource> _backgroundSource;
  Ref<AudioSource> _effectsSource;
  /// The mixer's levels, in decibels, as they were authored.
  float _defaultSound = 0;
  float _defaultSoundBackground = 0;
  float _defaultSoundSfx = 0;
  JobHandle _changeBackgroundMusicCoroutine;

  REFLECT(AudioManager, Component, _backgroundSource, _effectsSource)
};

}  // namespace foundation
