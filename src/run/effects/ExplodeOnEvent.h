#pragma once

#include "run/effects/ParticlesManager.h"

namespace engine {
class Collider;
}

namespace run {

/// What can be shot within a circle: as many as `hits` holds, and kept there.
std::span<Collider*> ScanNearbyTargets(Vec3 center, float radius, std::span<Collider*> hits);
/// Hurts those that are still valid targets when their turn comes.
void ApplyAreaDamage(std::span<Collider*> hits, int damage);

/// A blast around its object. One that is delayed goes off even if the object is switched off meanwhile, unless it has
/// been switched on again for another life.
class ExplodeOnEvent : public Component {
 public:
  Event<> DelayStarted;
  Event<> AppliedDamage;

  void Explode();

 protected:
  /// It has been set off in this life.
  bool _isStarted = false;

 private:
  void OnEnable() override;
  void HitEnemiesInRange();

  float _damageRadius = 0;
  int _damage = 0;
  float _delay = 0;
  int _maxCollisions = 30;
  bool _emitParticleEffect = false;
  ParticleType _particleEffect = ParticleType::None;

  std::vector<Collider*> _hits;
  JobHandle _fuse;

  REFLECT(ExplodeOnEvent, Component, DelayStarted, AppliedDamage, _damageRadius, _damage, _delay, _maxCollisions,
          _emitParticleEffect, _particleEffect, Explode)
};

/// Goes off once in each life.
class ExplodeOnDeath final : public ExplodeOnEvent {
 public:
  void OnDeath() {
    if (!_isStarted) Explode();
  }

  REFLECT(ExplodeOnDeath, ExplodeOnEvent, OnDeath)
};

}  // namespace run
