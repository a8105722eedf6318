#pragma once

#include "menu/Menu.h"

namespace engine {
class Sound;
}

namespace menu {

class ParticleController_Effect;

/// Flies coins and gems to the status bar. The shown balance is overridden for as long as a flight lasts, and counts up
/// as the particles land; the stored one is the caller's to change.
class ParticleController final : public Component {
 public:
  enum class EffectType { None, Coins, Gems };

  /// Counts from `start` to `start + amount`. Throws for `None`.
  void StartEffect(EffectType effectType, GameObject* source, GameObject* target, int start, int amount, float delay);

 private:
  Template<ParticleController_Effect> _coinsParticle;
  Template<ParticleController_Effect> _gemsParticle;
  const Sound* _effectStart = nullptr;
  const Sound* _effectSingle = nullptr;

  REFLECT(ParticleController, Component, _coinsParticle, _gemsParticle, _effectStart, _effectSingle)
};

}  // namespace menu
