#pragma once

#include "run/effects/ParticlesManager.h"
#include "run/projectiles/HitCooldowns.h"
#include "run/projectiles/ProjectileBehaviour.h"

namespace run {

/// A shot that hits targets one by one until it has pierced as many as its weapon allows.
class ProjectilePiercingDamage : public ProjectileBehaviour {
 protected:
  void InitOnEnable() override;
  /// Returns whether the collider was a target. One that cannot be pierced ends the flight.
  bool HitTarget(const Collider& collider, int damage);
  bool IsReachedMaxHits() const { return _isHealthable && _hitCount >= Flight().DamageData().MaxHealth; }

 private:
  bool _hitTargetOnlyOnce = true;
  /// Off, it pierces without limit.
  bool _isHealthable = true;

  TargetingHelper::TargetIds _targetHitted;
  int _hitCount = 0;

  REFLECT(ProjectilePiercingDamage, ProjectileBehaviour, _hitTargetOnlyOnce, _isHealthable)
};

/// Hits what the detector announces, with the damage that the shot had when it was launched.
class ProjectileRaycastDamage final : public ProjectilePiercingDamage {
  bool ToRegisterUpdate() const override { return false; }
  void OnCreate() override;
  void InitOnEnable() override;
  void OnEnemyDetected(Collider& collider);

  bool _playParticleOnHit = false;
  ParticleType _particleTypeOnHit = ParticleType::None;

  int _damage = 0;

  REFLECT(ProjectileRaycastDamage, ProjectilePiercingDamage, _playParticleOnHit, _particleTypeOnHit)
};

/// Hits what is inside a box around the shot, at intervals.
class ProjectileBoxDamage final : public ProjectilePiercingDamage {
  bool ToRegisterUpdate() const override { return true; }
  void InitOnEnable() override;
  void UpdateBehaviour(float currentTime) override;

  /// In diameters of the weapon's size.
  Vec3 _boxHalfSize{1};
  float _damageInterval = 0.2f;
  int _maxCollision = 30;

  std::vector<Collider*> _hits;
  float _lastDamageTime = -1;

  REFLECT(ProjectileBoxDamage, ProjectilePiercingDamage, _boxHalfSize, _damageInterval, _maxCollision)
};

/// Hits what is inside a circle around the shot, at intervals and without limit.
class ProjectileAreaDamage final : public ProjectileBehaviour {
  bool ToRegisterUpdate() const override { return true; }
  void InitOnEnable() override;
  void UpdateBehaviour(float currentTime) override;

  float _damageInterval = 0.2f;
  int _maxCollision = 30;
  bool _excludeLastHitTargets = true;
  float _targetDamageCooldown = 1;
  float _colliderScaleMultiplier = 1;

  std::vector<Collider*> _hits;
  float _lastDamageTime = -1;
  HitCooldowns _cooldowns;

  REFLECT(ProjectileAreaDamage, ProjectileBehaviour, _damageInterval, _maxCollision, _excludeLastHitTargets,
          _targetDamageCooldown, _colliderScaleMultiplier)
};

}  // namespace run
