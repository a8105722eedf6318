#pragma once

#include "run/Run.h"

namespace engine {
class ParticleSystem;
struct EmitParams;
}  // namespace engine

namespace run {

enum class ParticleType {
  None = 0,
  CartoonParticleHit = 1,
  RocketExplosion = 5,
  EnemyStackDestroy = 10,
  /// The few chips that a stack sheds with each item.
  EnemyStackChip = 11,
  ElectricPulse = 20,
  BombExplosion = 30,
};
REFLECT_ENUM(ParticleType, None, CartoonParticleHit, RocketExplosion, EnemyStackDestroy, EnemyStackChip, ElectricPulse,
             BombExplosion)

class ParticlesPrefabSO;
class SubEmitterController;

/// The field's particle effects: one system for each type, made on first use and shared by every emission. A size or
/// colour given to a whole system stays on it. A type without a template does nothing.
class ParticlesManager final : public Component {
 public:
  static ParticlesManager& Instance() { return *Runtime::Slot<Ref<ParticlesManager>>(); }

  /// One particle.
  void EmitParticle(ParticleType type, Vec3 position);
  void EmitParticle(ParticleType type, Vec3 position, Vec3 direction);
  void EmitParticle(ParticleType type, Vec3 position, float size);
  void EmitParticle(ParticleType type, Vec3 position, float size, Color color);
  void EmitParticle(ParticleType type, Vec3 position, Color color);
  /// One particle, somewhere in the system's shape around the position.
  void EmitDebrieParticle(ParticleType type, Vec3 position);
  void EmitParticleWithSubEmitterRadius(ParticleType type, Vec3 position, float subEmiterRadius);
  void EmitParticleWithSubEmitterScale(ParticleType type, Vec3 position, float subEmiterScale);

  /// The whole effect.
  void EmitParticleSystem(ParticleType type, Vec3 position);
  void EmitParticleSystem(ParticleType type, Vec3 position, float size);
  void EmitParticleSystem(ParticleType type, Vec3 position, Color color);

  ParticleSystem* GetParticleSystem(ParticleType type);
  /// Does nothing: an effect never deals damage.
  void TryInvokeExplosion(ParticleType) {}

 private:
  void OnCreate() override { Runtime::Slot<Ref<ParticlesManager>>() = this; }
  void ApplyParticleEmit(ParticleType type, const EmitParams& params);
  SubEmitterController* SubEmitterOf(ParticleType type);

  const ParticlesPrefabSO* _data = nullptr;

  OrderedMap<ParticleType, Ref<ParticleSystem>> _particlesDictionary;

  REFLECT(ParticlesManager, Component, _data)
};

}  // namespace run
