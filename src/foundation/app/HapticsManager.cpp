/*
 * Passes haptics to the host if the component exists and the player's setting allows it. The
 * impacts and `Vibrate` share one countdown, so one of them holds off the others. The other
 * presets neither wait for it nor start it.
 */
#include "foundation/app/HapticsManager.h"

#include "engine/core/Platform.h"
#include "foundation/app/SettingsManager.h"
#include "foundation/helpers/BetterTimer.h"

namespace foundation {
namespace {

using Preset = Haptic::Preset;

HapticsManager* Instance() { return Runtime::Slot<Ref<HapticsManager>>(); }

// Tells whether the haptic went to the host, which `PlayLimited` needs to know.
bool Play(const Haptic& haptic) {
  if (!Instance() || !SettingsManager::Haptics()) return false;
  Runtime::Host().PlayHaptic(haptic);
  return true;
}

}  // namespace

REGISTER(HapticsManager)

void HapticsManager::OnCreate() { Runtime::Slot<Ref<HapticsManager>>() = this; }

void HapticsManager::OnFrame() {
  if (_t > 0) _t -= BetterTimer::DeltaTime();
}

void HapticsManager::PlayLimited(const Haptic& haptic) {
  HapticsManager* haptics = Instance();
  // The countdown starts only if the haptic was played, so one refused by the setting does not
  // delay the next. From 0.05, frames of 0.02 s leave 0.03, 0.01 and then less than 0, which opens
  // the way again.
  if (haptics && haptics->_t <= 0 && Play(haptic)) haptics->_t = RATE;
}

void HapticsManager::Selection() { Play({Preset::Selection}); }
void HapticsManager::Success() { Play({Preset::Success}); }
void HapticsManager::Warning() { Play({Preset::Warning}); }
void HapticsManager::Failure() { Play({Preset::Failure}); }

void HapticsManager::Constant(float amplitude, float frequency, float duration) {
  Play({Preset::Constant, amplitude, frequency, duration});
}

void HapticsManager::LightImpact() { PlayLimited({Preset::LightImpact}); }
void HapticsManager::MediumImpact() { PlayLimited({Preset::MediumImpact}); }
void HapticsManager::HeavyImpact() { PlayLimited({Preset::HeavyImpact}); }
void HapticsManager::SoftImpact() { PlayLimited({Preset::SoftImpact}); }
void HapticsManager::RigidImpact() { PlayLimited({Preset::RigidImpact}); }
void HapticsManager::Vibrate() { PlayLimited({Preset::Vibrate}); }

}  // namespace foundation
