/*
 * Starts one flight of coins or gems and steers the shown balance while it lasts. StartEffect
 * freezes the shown number, spawns the effect and subscribes before launching it. Landings then
 * raise the number, and the stop signal lifts the override and refreshes the hub's badges.
 */
#include "menu/hub/ParticleController.h"

#include <stdexcept>

#include "engine/audio/Sound.h"
#include "foundation/app/AudioManager.h"
#include "menu/core/IMainMenu.h"
#include "menu/hub/ParticleController_Effect.h"
#include "progress/gamedata/GameData.h"

namespace menu {

REGISTER(ParticleController)

void ParticleController::StartEffect(EffectType effectType, GameObject* source, GameObject* target, int start,
                                     int amount, float delay) {
  if (!source || !target) return Log::Error("Source or target Transform is null.");
  // The null check comes first, so `None` throws only when both ends exist.
  if (effectType == EffectType::None) throw std::out_of_range("effectType");
  const bool isCoins = effectType == EffectType::Coins;
  const Template<ParticleController_Effect>& original = isCoins ? _coinsParticle : _gemsParticle;
  if (!original) return Log::Error("Failed to instantiate effect.");

  AudioManager::PlaySfx(_effectStart);
  const Ref<Currency> currency = isCoins ? GameData::Currency_Coins() : GameData::Currency_Gems();
  currency->OverrideValue(currency->GetValue());

  ParticleController_Effect& effect = Instantiate(*original, &Owner());
  effect.OnEffectStop.Subscribe(&effect, [currency] {
    if (currency) currency->ResetOverride();
    RefreshHubBadges();
  });
  effect.OnParticleFinish.Subscribe(this, [this, currency, start, amount](int landed, int total) {
    // The share is worked out in double, so a large amount times the landed count cannot overflow
    // an int. From 100 with an amount of 50, 3 landed of 10 emitted shows 115.
    currency->OverrideValue(SaturatingAdd(start, FloorToInt(static_cast<double>(amount) * landed / total)));
    AudioManager::PlaySfx(_effectSingle);
  });
  effect.StartEffect(source, target, delay);
}

}  // namespace menu
