/*
 * Holds the settings for one clip and the id of its current playback, and leaves the playing to
 * `AudioSystem`. `Play` ends the old playback and keeps the new id, under which the setters then
 * send the settings again; an id of 0 means that there is none.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/scene/Register.h"

namespace engine {

REGISTER(AudioSource)

void AudioSource::Play() {
  Stop();
  if (_clip && IsEnabled() && Owner().IsActive()) _playback = AudioSystem::Shared().Play(*_clip, Settings());
}

void AudioSource::Stop() { AudioSystem::Shared().Stop(std::exchange(_playback, 0)); }

bool AudioSource::IsPlaying() const { return AudioSystem::Shared().IsPlaying(_playback); }

void AudioSource::PlayOneShot(const Sound* sound) const {
  // The id is dropped, so neither `Stop` nor the setters reach a one-shot. Looping is off, as
  // nothing here could end it.
  if (sound) AudioSystem::Shared().Play(*sound, {_volume, _pitch, false, _group});
}

void AudioSource::SetClip(const Sound* clip) {
  if (std::exchange(_clip, clip) != clip) Stop();
}

void AudioSource::SetVolume(float volume) {
  _volume = volume;
  ApplySettings();
}

void AudioSource::SetPitch(float pitch) {
  _pitch = pitch;
  ApplySettings();
}

void AudioSource::SetLooping(bool isLooping) {
  _isLooping = isLooping;
  ApplySettings();
}

void AudioSource::SetGroup(const MixerGroup* group) {
  _group = group;
  ApplySettings();
}

void AudioSource::OnEnable() {
  if (_playOnEnable) Play();
}

void AudioSource::ApplySettings() const { AudioSystem::Shared().Change(_playback, Settings()); }

}  // namespace engine
