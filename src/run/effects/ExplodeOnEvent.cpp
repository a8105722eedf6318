/*
 * Sets off a blast after a delay on the game timer: the colliders in range are gathered into a
 * reused buffer, the valid targets among them are damaged, then the effect and the event follow.
 */
#include "run/effects/ExplodeOnEvent.h"

#include "engine/physics/Physics.h"
#include "run/core/GameClock.h"
#include "run/core/Layers.h"
#include "run/core/TargetingHelper.h"

namespace run {

REGISTER(ExplodeOnEvent)
REGISTER(ExplodeOnDeath)

std::span<Collider*> ScanNearbyTargets(Vec3 center, float radius, std::span<Collider*> hits) {
  return hits.first(Physics::OverlapSphere(center, radius, layers::Mask(layers::kDamageable), hits));
}

void ApplyAreaDamage(std::span<Collider*> hits, int damage) {
  for (const Collider* hit : hits) {
    IDamageable* target = nullptr;
    if (TargetingHelper::IsValidTarget(hit, target)) target->TakeDamage(damage);
  }
}

void ExplodeOnEvent::OnEnable() {
  _isStarted = false;
  _fuse.Cancel();
}

void ExplodeOnEvent::Explode() {
  // Set before the event, so a listener that leads back to OnDeath cannot set off a second blast.
  _isStarted = true;
  DelayStarted();
  _fuse = GameClock::InvokeByGameTimer(this, _delay, [this] { HitEnemiesInRange(); });
}

void ExplodeOnEvent::HitEnemiesInRange() {
  const Vec3 position = Owner().Position();
  // A negative limit would turn into a huge unsigned size, so it counts as 0.
  _hits.resize(std::max(_maxCollisions, 0));
  ApplyAreaDamage(ScanNearbyTargets(position, _damageRadius, _hits), _damage);
  if (_emitParticleEffect) ParticlesManager::Instance().EmitParticle(_particleEffect, position);
  AppliedDamage();
}

}  // namespace run
