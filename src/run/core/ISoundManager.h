#pragma once

#include "progress/weapons/WeaponType.h"
#include "run/Run.h"
#include "run/core/GameSoundType.h"

namespace run {

/// The run's sound effects. A sound that has just been played, or finds no free voice, is dropped.
class ISoundManager {
 public:
  virtual ~ISoundManager() = default;
  virtual void PlayWeaponSound(WeaponType weaponType) = 0;
  virtual void PlaySound(GameSoundType soundType) = 0;
  virtual void PlaySoundLoop(GameSoundType soundType) = 0;
  virtual void StopSoundLoop(GameSoundType soundType) = 0;
};

}  // namespace run
