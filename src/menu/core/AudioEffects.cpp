/*
 * Plays a random button click through the component that registered itself in a runtime slot on
 * creation, so static callers need no reference to it.
 */
#include "menu/core/AudioEffects.h"

#include "engine/audio/Sound.h"
#include "foundation/app/AudioManager.h"
#include "foundation/app/HapticsManager.h"
#include "foundation/helpers/BetterRandom.h"

namespace menu {

REGISTER(AudioEffects)

void AudioEffects::OnCreate() { Runtime::Slot<Ref<AudioEffects>>() = this; }

void AudioEffects::Button() { AudioManager::PlaySfx(ButtonClip()); }

const Sound* AudioEffects::ButtonClip() {
  const AudioEffects* effects = Runtime::Slot<Ref<AudioEffects>>();
  // Covers both a scene without the component and one whose list is empty.
  if (!effects || effects->_buttonClips.empty()) return nullptr;
  return effects->_buttonClips[BetterRandom::Range(0, Count(effects->_buttonClips))];
}

void Click() {
  AudioEffects::Button();
  HapticsManager::LightImpact();
}

}  // namespace menu
