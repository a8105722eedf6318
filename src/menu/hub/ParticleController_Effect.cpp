/*
 * Waits out the delay, places the emitter over the source and lets its particles fly to the
 * target. Each way of ending goes through TriggerOnEffectStop.
 */
#include "menu/hub/ParticleController_Effect.h"

#include "engine/ui/FlyingParticles.h"
#include "engine/ui/RectTransform.h"
#include "foundation/helpers/BetterTimer.h"

namespace menu {

REGISTER(ParticleController_Effect)

void ParticleController_Effect::StartEffect(GameObject* source, GameObject* target, float delay) {
  if (!std::exchange(_hasStarted, true)) StartRoutine(this, Launch(source, target, delay));
}

Routine ParticleController_Effect::Launch(Ref<GameObject> source, Ref<GameObject> target, float delay) {
  for (float waited = 0; waited < delay; waited += BetterTimer::DeltaTime()) co_await NextFrame();
  // Either object may have been destroyed during the wait, so both are checked only now.
  if (!source || !target) {
    TriggerOnEffectStop();
    co_return;
  }
  RectTransform::Of(Owner()).SetScreenPosition(RectTransform::Of(*source).ScreenCenter());
  _particle->SetAttractor(target);
  _particle->Play();
}

void ParticleController_Effect::TriggerOnEffectStop() {
  // The flag is set before the signal and Destroy, so a second call through OnDisable returns
  // here.
  if (std::exchange(_hasStopped, true)) return;
  OnEffectStop();
  Owner().Destroy();
}

}  // namespace menu
