/*
 * Finds the clip for a sound type and plays it on a small set of audio sources made at creation. A
 * weapon is first turned into a sound type and then goes the same way as any other sound. Playing
 * depends on the player's settings, and single sounds also on a minimum gap for each type. When no
 * voice is idle the sound is dropped, not queued.
 */
#include "run/effects/SoundManager.h"

#include "foundation/app/SettingsManager.h"

namespace run {

REGISTER(SoundListSO)
REGISTER(SoundManager)

const Sound* SoundListSO::GetSoundSource(GameSoundType type) const {
  for (const GameSoundData& data : _soundDatas) {
    if (data.SoundType == type) return data.AudioClip;
  }
  return nullptr;
}

bool SoundListSO::TryGetSoundSource(GameSoundType type, const Sound*& clip) const {
  clip = GetSoundSource(type);
  return clip != nullptr;
}

GameSoundType SoundListSO::GetSoundTypeByWeaponType(WeaponType weaponType) const {
  for (const GameSoundData& data : _soundDatas) {
    // Entries that belong to no weapon keep the default None, so without the second test a None
    // weapon would match the first of them.
    if (data.WeaponType == weaponType && weaponType != WeaponType::None) return data.SoundType;
  }
  return GameSoundType::None;
}

void SoundManager::OnCreate() {
  // Without voices, later requests find nothing free and play nothing.
  if (_isDisabled) return;
  for (int i = 0; i < _audioSourceAmount; ++i) {
    AudioSource& source = GameObject::Create("Voice", &Owner()).Add<AudioSource>();
    source.SetGroup(_group);
    _audioSources.emplace_back(&source);
  }
}

void SoundManager::PlayWeaponSound(WeaponType weaponType) {
  if (_soundList) PlaySound(_soundList->GetSoundTypeByWeaponType(weaponType));
}

void SoundManager::PlaySound(GameSoundType soundType) {
  const double* lastPlay = _soundsLastPlay.Find(soundType);
  if (lastPlay && Time::Now() - *lastPlay < _timeBetweenSameSound) return;
  // The time is noted only when a voice took the sound, so a dropped one does not hold back the
  // next try. With a gap of 0.1, after a play at 0.00 a request at 0.05 is refused and one at 0.12
  // may play.
  if (PlayOnFreeVoice(AudibleClip(soundType), false)) _soundsLastPlay[soundType] = Time::Now();
}

void SoundManager::PlaySoundLoop(GameSoundType soundType) {
  const Sound* clip = AudibleClip(soundType);
  // Each pass fills the first idle voice, so as many passes as there are voices take them all;
  // busy voices keep what they play.
  for (int i = 0; i < Count(_audioSources); ++i) PlayOnFreeVoice(clip, true);
}

void SoundManager::StopSoundLoop(GameSoundType soundType) {
  const Sound* clip = nullptr;
  // Asks the list directly and not AudibleClip, so a loop can still be stopped after the player
  // has switched sound off.
  if (!_soundList || !_soundList->TryGetSoundSource(soundType, clip)) return;
  for (AudioSource* source : _audioSources) {
    if (source->Clip() == clip) source->Stop();
  }
}

const Sound* SoundManager::AudibleClip(GameSoundType soundType) const {
  const bool isOn = _soundList && SettingsManager::Sound() && SettingsManager::Sound_SFX();
  return isOn ? _soundList->GetSoundSource(soundType) : nullptr;
}

bool SoundManager::PlayOnFreeVoice(const Sound* clip, bool isLooping) {
  if (!clip) return false;
  for (AudioSource* source : _audioSources) {
    if (source->IsPlaying()) continue;
    source->SetClip(clip);
    source->SetLooping(isLooping);
    source->Play();
    return true;
  }
  return false;
}

}  // namespace run
