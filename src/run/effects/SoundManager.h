#pragma once

#include "engine/audio/AudioSource.h"
#include "run/core/ISoundManager.h"

namespace run {

struct GameSoundData {
  progress::WeaponType WeaponType = progress::WeaponType::None;
  GameSoundType SoundType = GameSoundType::None;
  const Sound* AudioClip = nullptr;

  REFLECT_RECORD(GameSoundData, WeaponType, SoundType, AudioClip)
};

/// The clip of each sound, and the sound of each weapon. The first entry that matches holds.
class SoundListSO final : public DataAsset {
 public:
  int SoundDatasLength() const { return Count(_soundDatas); }
  /// Null for a sound that is not listed.
  const Sound* GetSoundSource(GameSoundType type) const;
  bool IsSoundSourceExists(GameSoundType type) const { return GetSoundSource(type) != nullptr; }
  bool TryGetSoundSource(GameSoundType type, const Sound*& clip) const;
  GameSoundType GetSoundTypeByWeaponType(WeaponType weaponType) const;

 private:
  std::vector<GameSoundData> _soundDatas;

  REFLECT(SoundListSO, DataAsset, _soundDatas)
};

/// Plays the run's effects on a fixed number of voices, and none while the player has sound or effects switched off.
class SoundManager final : public Component, public ISoundManager {
 public:
  void PlayWeaponSound(WeaponType weaponType) override;
  void PlaySound(GameSoundType soundType) override;
  /// Takes every free voice.
  void PlaySoundLoop(GameSoundType soundType) override;
  void StopSoundLoop(GameSoundType soundType) override;

 private:
  void OnCreate() override;
  const Sound* AudibleClip(GameSoundType soundType) const;
  bool PlayOnFreeVoice(const Sound* clip, bool isLooping);

  const SoundListSO* _soundList = nullptr;
  bool _isDisabled = false;
  int _audioSourceAmount = 2;
  float _timeBetweenSameSound = 0.1f;
  /// So that the voices fall silent with the rest of the game, as under a video.
  const MixerGroup* _group = nullptr;

  std::vector<Ref<AudioSource>> _audioSources;
  OrderedMap<GameSoundType, double> _soundsLastPlay;

  REFLECT(SoundManager, Component, _soundList, _isDisabled, _audioSourceAmount, _timeBetweenSameSound, _group,
          PlaySound)
};

}  // namespace run
