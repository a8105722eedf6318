/*
 * Turns a world position into a screen point, moves the shared effect there and starts it.
 */
#include "run/hud/UIParticlesManager.h"

#include "engine/graphics/Camera.h"
#include "engine/ui/FlyingParticles.h"
#include "engine/ui/RectTransform.h"

namespace run {

REGISTER(CoinParticlesManager)
REGISTER(XpParticlesManager)

void UIParticlesManager::OnStart() { _camera = Camera::Main(); }

void UIParticlesManager::Play(Vec3 worldPos, int particleAmount) {
  // Looks again if no camera is held, since the projection below needs one.
  if (!_camera) _camera = Camera::Main();
  _effect->SetCount(particleAmount);
  PlayAt(_camera->WorldToScreen(worldPos));
}

void UIParticlesManager::PlayAt(Vec2 screenPoint) {
  RectTransform::Of(_effect->Owner()).SetScreenPosition(screenPoint);
  _effect->Play();
}

FlyingParticles& UIParticlesManager::Effect() const { return *_effect; }

void XpParticlesManager::Play(Vec3 position, Color color, int particleAmount) {
  // The colour is set before the effect starts, and stays on it afterwards.
  Effect().SetColor(color);
  Play(position, particleAmount);
}

}  // namespace run
