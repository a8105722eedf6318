#include "run/effects/ExplodeOnEvent.h"

#include "engine/physics/Physics.h"
#include "run/core/GameClock.h"
#include "run/core/Layers.h"
#include "run/core/TargetingHelper.h"

namespace run {

REGISTER(ExplodeOnEvent)
REGISTER(ExplodeOnDeath)

void DamageTargetsAround(Vec3 center, float radius, int damage, std::vector<Collider*>& hits) {
  const int count = Physics::OverlapSphere(center, radius, layers::Mask(layers::kDamageable), hits);
  for (int i = 0; i < count; ++i) {
    IDamageable* target = nullptr;
    if (TargetingHelper::IsValidTarget(hits[i], target)) target->TakeDamage(damage);
  }
}

void ExplodeOnEvent::OnEnable() {
  _isStarted = false;
  _fuse.Cancel();
}

void ExplodeOnEvent::Explode() {
  _isStarted = true;
  DelayStarted();
  _fuse = GameClock::InvokeByGameTimer(this, _delay, [this] { HitEnemiesInRange(); });
}

void ExplodeOnEvent::HitEnemiesInRange() {
  const Vec3 position = Owner().Position();
  _hits.resize(std::max(_maxCollisions, 0));
  DamageTargetsAround(position, _damageRadius, _damage, _hits);
  if (_emitParticleEffect) ParticlesManager::Instance().EmitParticle(_particleEffect, position);
  AppliedDamage();
}

}  // namespace run
