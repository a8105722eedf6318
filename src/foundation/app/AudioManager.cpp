/*
 * Turns the player's settings into mixer levels and swaps the music through a fade. The static
 * calls find the component in a slot that is filled at creation. The levels read at that moment
 * are the ones that a switch gives back when it is on, so they have to be read before a setting is
 * applied.
 */
#include "foundation/app/AudioManager.h"

#include "engine/audio/AudioSource.h"
#include "foundation/app/SettingsManager.h"
#include "foundation/helpers/BetterTimer.h"

namespace foundation {
namespace {

constexpr const char* kMaster = "Volume";
constexpr const char* kMusic = "Volume_Background";
constexpr const char* kEffects = "Volume_SFX";

AudioManager* Instance() { return Runtime::Slot<Ref<AudioManager>>(); }

void SetLevel(const char* parameter, bool isOn, float decibels) {
  Mixer::SetLevel(parameter, isOn ? decibels : Mixer::kOff);
}

}  // namespace

REGISTER(AudioManager)

void AudioManager::OnCreate() {
  Runtime::Slot<Ref<AudioManager>>() = this;
  _defaultSound = Mixer::Level(kMaster);
  _defaultSoundBackground = Mixer::Level(kMusic);
  _defaultSoundSfx = Mixer::Level(kEffects);
  OnAwake();
}

void AudioManager::OnStart() {
  RefreshSettings();
  _backgroundSource->Play();
}

void AudioManager::RefreshSettings() {
  AudioManager* audio = Instance();
  if (!audio) return;
  SetLevel(kMaster, SettingsManager::Sound(), audio->_defaultSound);
  SetLevel(kMusic, SettingsManager::Sound_Background(), audio->_defaultSoundBackground);
  SetLevel(kEffects, SettingsManager::Sound_SFX(), audio->_defaultSoundSfx);
  audio->OnRefreshSettings();
}

void AudioManager::PlaySfx(const Sound* clip) {
  if (AudioManager* audio = Instance()) audio->_effectsSource->PlayOneShot(clip);
}

void AudioManager::ChangeBackground(const Sound* clip, float fadeTime) {
  AudioManager* audio = Instance();
  if (!audio || !clip) return;
  audio->_changeBackgroundMusicCoroutine.Cancel();
  // With no time, no current clip or the music turned off there is nothing to fade.
  if (fadeTime <= 0 || !audio->_backgroundSource->Clip() || !SettingsManager::Sound_Background()) {
    return audio->PlayBackground(clip);
  }
  // Half the time goes down and half up: a `fadeTime` of 2 gives 1 second each way.
  audio->_changeBackgroundMusicCoroutine = StartRoutine(audio, audio->FadeToBackground(clip, fadeTime / 2));
}

void AudioManager::OverrideMute(bool isMuted) {
  // Lifting the mute still leaves the sound off if the player's own setting is off.
  if (AudioManager* audio = Instance()) SetLevel(kMaster, !isMuted && SettingsManager::Sound(), audio->_defaultSound);
}

Routine AudioManager::FadeToBackground(const Sound* clip, float halfTime) {
  // Starts from the present level, so that taking over a half-done fade makes no jump.
  co_await FadeMusic(Mixer::Level(kMusic), Mixer::kOff, halfTime);
  PlayBackground(clip);
  co_await FadeMusic(Mixer::kOff, _defaultSoundBackground, halfTime);
}

Routine AudioManager::FadeMusic(float from, float to, float seconds) {
  // Time is added before the level is set, so the last pass has `t` at or past the end and sets
  // exactly `to`.
  for (float t = 0; t < seconds;) {
    co_await NextFrame();
    t += BetterTimer::DeltaTime();
    // The player may turn the music off in the middle of a fade.
    SetLevel(kMusic, SettingsManager::Sound_Background(), t < seconds ? Lerp(from, to, t / seconds) : to);
  }
}

void AudioManager::PlayBackground(const Sound* clip) {
  _backgroundSource->SetClip(clip);
  _backgroundSource->Play();
}

}  // namespace foundation
