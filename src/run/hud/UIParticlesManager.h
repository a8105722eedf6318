/*
 * Declares a common base that aims and plays an effect, with a coin version that also starts from
 * screen points and an experience version that also takes a colour.
 */
#pragma once

#include "run/core/Screens.h"

namespace engine {
class Camera;
class FlyingParticles;
}  // namespace engine

namespace run {

/// Places and starts the one effect whose particles fly to a counter of the heads-up display.
class UIParticlesManager : public Component {
 public:
  virtual void Play(Vec3 worldPos, int particleAmount);

 protected:
  void PlayAt(Vec2 screenPoint);
  FlyingParticles& Effect() const;

 private:
  void OnStart() override;

  Ref<FlyingParticles> _effect;

  Ref<Camera> _camera;

  REFLECT(UIParticlesManager, Component, _effect)
};

class CoinParticlesManager final : public UIParticlesManager, public ICoinParticlesManager {
 public:
  void Play(Vec3 position, int particleAmount) override { UIParticlesManager::Play(position, particleAmount); }
  // The position is already a screen point, so no camera is needed. The particle count is left as
  // it was.
  void PlayUI(Vec3 position) override { PlayAt(position); }

  REFLECT(CoinParticlesManager, UIParticlesManager)
};

class XpParticlesManager final : public UIParticlesManager, public IXpParticlesManager {
 public:
  using UIParticlesManager::Play;
  // Without the `using` above, this overload would hide the one without a colour.
  void Play(Vec3 position, Color color, int particleAmount) override;

  REFLECT(XpParticlesManager, UIParticlesManager)
};

}  // namespace run
