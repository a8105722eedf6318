/*
 * Plays effects by type, keeping one particle system for each, created from the prefab asset on
 * first use and shared by later calls. The EmitParticle family sends single emissions with their
 * own parameters into that system, while EmitParticleSystem moves the system itself and plays it.
 * A type without a prefab is silently skipped.
 */
#include "run/effects/ParticlesManager.h"

#include "engine/graphics/ParticleSystem.h"

namespace run {

class ParticlesPrefabSO final : public DataAsset {
 public:
  bool TryGetParticlePrefab(ParticleType type, const ParticleSystem*& prefab) const {
    // A type that is not listed and one listed with an empty template both give null and false.
    const auto* listed = _particlesPrefabs.Find(type);
    prefab = listed ? listed->Get() : nullptr;
    return prefab != nullptr;
  }

 private:
  OrderedMap<ParticleType, Template<ParticleSystem>> _particlesPrefabs;

  REFLECT(ParticlesPrefabSO, DataAsset, _particlesPrefabs)
};

/// Names the part of an effect that grows with the blast it shows.
class SubEmitterController final : public Component {
 public:
  void SetSubEmitterRadius(float radius) { _subEmitter->SetShapeRadius(radius); }
  void SetSubEmitterScale(float scale) { _subEmitter->SetStartSizeMultiplier(scale); }

 private:
  Ref<ParticleSystem> _subEmitter;

  REFLECT(SubEmitterController, Component, _subEmitter)
};

REGISTER(ParticlesPrefabSO)
REGISTER(SubEmitterController)
REGISTER(ParticlesManager)

ParticleSystem* ParticlesManager::GetParticleSystem(ParticleType type) {
  // The lookup adds an empty entry for a new type. If no prefab is found the entry stays empty,
  // and the next call searches again.
  Ref<ParticleSystem>& system = _particlesDictionary[type];
  const ParticleSystem* prefab = nullptr;
  if (!system && _data && _data->TryGetParticlePrefab(type, prefab)) system = &Instantiate(*prefab, &Owner());
  return system;
}

void ParticlesManager::ApplyParticleEmit(ParticleType type, const EmitParams& params) {
  if (ParticleSystem* system = GetParticleSystem(type)) system->Emit(params);
}

SubEmitterController* ParticlesManager::SubEmitterOf(ParticleType type) {
  const ParticleSystem* system = GetParticleSystem(type);
  // Null both when the type has no system and when its object carries no controller; callers then
  // emit without resizing anything.
  return system ? system->Owner().Get<SubEmitterController>() : nullptr;
}

void ParticlesManager::EmitParticle(ParticleType type, Vec3 position) {
  ApplyParticleEmit(type, {.position = position});
}

void ParticlesManager::EmitParticle(ParticleType type, Vec3 position, Vec3 direction) {
  const ParticleSystem* system = GetParticleSystem(type);
  // A direction shorter than about 0.00001 gives no heading, so the velocity is left unset instead
  // of being forced to zero.
  if (!system || SquaredLength(direction) < 1e-10f) return EmitParticle(type, position);
  // The direction is not normalised, so its length scales the speed: length 2 with a start speed
  // of 3 gives 6.
  ApplyParticleEmit(type, {.position = position, .velocity = direction * system->StartSpeed()});
}

void ParticlesManager::EmitParticle(ParticleType type, Vec3 position, float size) {
  // This changes the shared system, not just this emission, and nothing here sets it back. The
  // overload that also takes a colour passes its size with the emission instead.
  if (ParticleSystem* system = GetParticleSystem(type)) system->SetStartSizeMultiplier(size);
  ApplyParticleEmit(type, {.position = position, .velocity = Vec3(0)});
}

void ParticlesManager::EmitParticle(ParticleType type, Vec3 position, float size, Color color) {
  ApplyParticleEmit(type, {.position = position, .velocity = Vec3(0), .startSize = size, .startColor = color});
}

void ParticlesManager::EmitParticle(ParticleType type, Vec3 position, Color color) {
  ApplyParticleEmit(type, {.position = position, .velocity = Vec3(0), .startColor = color});
}

void ParticlesManager::EmitDebrieParticle(ParticleType type, Vec3 position) {
  ApplyParticleEmit(type, {.position = position, .applyShapeToPosition = true});
}

void ParticlesManager::EmitParticleWithSubEmitterRadius(ParticleType type, Vec3 position, float subEmiterRadius) {
  // Set before emitting, so that this emission already uses the new radius. It stays on the shared
  // effect for later ones.
  if (SubEmitterController* controller = SubEmitterOf(type)) controller->SetSubEmitterRadius(subEmiterRadius);
  ApplyParticleEmit(type, {.position = position, .velocity = Vec3(0)});
}

void ParticlesManager::EmitParticleWithSubEmitterScale(ParticleType type, Vec3 position, float subEmiterScale) {
  if (SubEmitterController* controller = SubEmitterOf(type)) controller->SetSubEmitterScale(subEmiterScale);
  ApplyParticleEmit(type, {.position = position, .velocity = Vec3(0)});
}

void ParticlesManager::EmitParticleSystem(ParticleType type, Vec3 position) {
  ParticleSystem* system = GetParticleSystem(type);
  if (!system) return;
  // The system is moved before Play, so the effect starts at the new place and not where it last
  // played.
  system->Owner().SetPosition(position);
  system->Owner().SkipBlend();
  system->Play();
}

void ParticlesManager::EmitParticleSystem(ParticleType type, Vec3 position, float size) {
  // The size must be in place before the call below starts the system; that call does its own
  // check for a missing one.
  if (ParticleSystem* system = GetParticleSystem(type)) system->SetStartSizeMultiplier(size);
  EmitParticleSystem(type, position);
}

void ParticlesManager::EmitParticleSystem(ParticleType type, Vec3 position, Color color) {
  if (ParticleSystem* system = GetParticleSystem(type)) system->SetStartColor(color);
  EmitParticleSystem(type, position);
}

}  // namespace run
