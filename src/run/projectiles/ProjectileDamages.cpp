/*
 * Three ways of dealing a shot's damage: on a detector's announcement, in a box at intervals, and
 * in a sphere at intervals. The first two share a hit count and a list of targets already hit, and
 * they end the flight once the count reaches the weapon's limit. The sphere keeps neither; it
 * leaves repeat hits to per-target cooldowns and does not end the flight itself.
 */
#include "run/projectiles/ProjectileDamages.h"

#include "run/projectiles/ProjectileRaycastDetector.h"

namespace run {

REGISTER(ProjectileRaycastDamage)
REGISTER(ProjectileBoxDamage)
REGISTER(ProjectileAreaDamage)

void ProjectilePiercingDamage::InitOnEnable() {
  _hitCount = 0;
  // The same object flies again, so targets remembered from the last flight must not be spared in
  // this one.
  _targetHitted.clear();
}

bool ProjectilePiercingDamage::HitTarget(const Collider& collider, int damage) {
  IDamageable* target = nullptr;
  if (!TargetingHelper::IsValidTarget(&collider, target, &_targetHitted)) return false;
  // Counted before the id is stored: with a MaxHealth of 3, the first two targets are remembered,
  // while the third uses up the shot and needs no entry.
  ++_hitCount;
  // Before the hit, since a target that dies may begin its next life at once.
  if (_hitTargetOnlyOnce && !IsReachedMaxHits()) _targetHitted.push_back(target->GetId());
  // Read before the damage, which may kill the target and change its state.
  const bool stopsHere = target->IsImmuneToPenetration();
  target->TakeDamage(damage);
  if (stopsHere) EndFlight();
  return true;
}

void ProjectileRaycastDamage::OnCreate() {
  const Ref<IProjectileRaycastDetector> detector = Owner().Get<IProjectileRaycastDetector>();
  detector->EnemyDetected().Subscribe(this, &ProjectileRaycastDamage::OnEnemyDetected);
  ProjectilePiercingDamage::OnCreate();
}

void ProjectileRaycastDamage::InitOnEnable() {
  ProjectilePiercingDamage::InitOnEnable();
  // A snapshot: multiplier changes later in the flight do not alter these hits.
  _damage = Flight().Damage();
}

void ProjectileRaycastDamage::OnEnemyDetected(Collider& collider) {
  // The detector may announce further colliders after a hit has ended the flight.
  if (Flight().IsDisabled()) return;
  if (HitTarget(collider, _damage) && _playParticleOnHit) {
    ParticlesManager::Instance().EmitParticle(_particleTypeOnHit, Owner().Position());
  }
  if (IsReachedMaxHits()) EndFlight();
}

void ProjectileBoxDamage::InitOnEnable() {
  ProjectilePiercingDamage::InitOnEnable();
  // The size caps how many colliders one pulse can return. A negative setting becomes 0, since
  // resize would take it as a huge unsigned number.
  _hits.resize(std::max(_maxCollision, 0));
  // Lies before any game time, so at the default interval even a tick at time 0 strikes: 0 - (-1)
  // is 1, more than 0.2.
  _lastDamageTime = -1;
}

void ProjectileBoxDamage::UpdateBehaviour(float currentTime) {
  if (currentTime - _lastDamageTime < _damageInterval) return;
  _lastDamageTime = currentTime;
  const int count = Physics::OverlapBox(Owner().Position(), _boxHalfSize * (2 * Flight().DamageData().ColliderSize),
                                        Owner().Rotation(), TargetingHelper::DamageableLayerMaskValue(), _hits);
  for (int i = 0; i < count && !IsReachedMaxHits(); ++i) HitTarget(*_hits[i], Flight().Damage());
  if (IsReachedMaxHits()) EndFlight();
}

void ProjectileAreaDamage::InitOnEnable() {
  _hits.resize(std::max(_maxCollision, 0));
  _cooldowns.Clear();
  _lastDamageTime = -1;
}

void ProjectileAreaDamage::UpdateBehaviour(float currentTime) {
  if (currentTime - _lastDamageTime < _damageInterval) return;
  _lastDamageTime = currentTime;
  const ProjectileDamage& data = Flight().DamageData();
  const int count = Physics::OverlapSphere(Owner().Position(), data.ColliderSize * _colliderScaleMultiplier,
                                           TargetingHelper::DamageableLayerMaskValue(), _hits);
  // Only the first count entries belong to this pulse; the rest may be left from earlier ones.
  _cooldowns.HitAll(std::span(_hits).first(count), Flight().Damage(),
                    HitCooldowns::CooldownFor(_excludeLastHitTargets, data.Duration, _targetDamageCooldown));
}

}  // namespace run
