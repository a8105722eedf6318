#pragma once

#include "menu/Menu.h"

namespace engine {
class FlyingParticles;
}

namespace menu {

/// One flight of currency, which destroys itself afterwards. `OnEffectStop` is raised exactly once, however it ends:
/// also when its source is gone before it starts, or when the menu is left.
class ParticleController_Effect final : public Component {
 public:
  Signal<> OnEffectStart;
  /// How many have been emitted.
  Signal<int> OnParticleStart;
  /// How many have landed, and how many have been emitted.
  Signal<int, int> OnParticleFinish;
  Signal<> OnFirstParticleFinish;
  Signal<> OnLastParticleFinish;
  Signal<> OnEffectStop;

  /// Only the first call counts.
  void StartEffect(GameObject* source, GameObject* target, float delay);

  /// Content binds these to the emitter.
  void TriggerOnEffectStart() { OnEffectStart(); }
  void TriggerOnParticleStart() { OnParticleStart(++_particleCreated); }
  void TriggerOnParticleFinish() { OnParticleFinish(++_particleFinished, _particleCreated); }
  void TriggerOnFirstParticleFinish() { OnFirstParticleFinish(); }
  void TriggerOnLastParticleFinish() { OnLastParticleFinish(); }
  void TriggerOnEffectStop();

 private:
  void OnDisable() override { TriggerOnEffectStop(); }
  Routine Launch(Ref<GameObject> source, Ref<GameObject> target, float delay);

  Ref<FlyingParticles> _particle;

  int _particleCreated = 0;
  int _particleFinished = 0;
  bool _hasStarted = false;
  bool _hasStopped = false;

  REFLECT(ParticleController_Effect, Component, _particle, TriggerOnEffectStart, TriggerOnParticleStart,
          TriggerOnParticleFinish, TriggerOnFirstParticleFinish, TriggerOnLastParticleFinish, TriggerOnEffectStop)
};

}  // namespace menu
