/*
 * Declares the base for zones that damage an area, with the settings that shape them and the state
 * of one life. OnEnable resets that state, and the manager then drives UpdateBehaviour until
 * RequestDisable. Subclasses can replace the damage step and work with the same damage numbers and
 * hit buffer, as BouncingDamage does.
 */
#pragma once

#include "progress/weapons/Damage.h"
#include "run/core/ISoundManager.h"
#include "run/core/IStatsManager.h"
#include "run/effects/ParticlesManager.h"
#include "run/projectiles/HitCooldowns.h"
#include "run/projectiles/Projectile.h"

namespace run {

/// A zone that stands still and hurts what is inside it at intervals, from its first tick until its duration is over.
class AreaDamage : public Component, public IProjectile {
 public:
  // Raised last in OnEnable, when the zone is already placed and registered.
  Event<> Enabled;
  // Raised while the manager still holds the zone, before its index is given up.
  Event<> Disabled;

  void UpdateBehaviour(float currentTime) override;
  void RequestDisable() override;
  // The zone has no lingering end, so both requests do the same.
  void RequestDisableImmediatly() override { RequestDisable(); }
  void ApplyDisable() override { Owner().SetActive(false); }

  float GetDuration() const { return _damageData.Duration; }
  Vec3 GetTarget() const { return _spawnData.TargetPos; }

 protected:
  void OnEnable() override;
  // Called on each tick before the duration is over. An override takes on the interval and the
  // cooldowns itself, since both live in the base version.
  virtual void DetectAndHitEnemies(float currentTime);

  AoeDamage _damageData;
  // Scratch space for searches. Only the first entries, up to the count returned, belong to the
  // latest one.
  std::vector<Collider*> _hits;

 private:
  void FetchData();
  void UpdatePosition();
  void PlayParticleEffect();

  WeaponType _weaponType = WeaponType::None;
  // A value below zero is treated as 0.
  int _maxCollision = 30;
  /// Otherwise it stands on the target.
  bool _spawnAtStartPos = false;
  // When set, _groundY replaces the height of the start or target point.
  bool _toSetY = false;
  float _groundY = 0;
  float _damageInterval = 0.2f;
  bool _excludeLastHitTargets = true;
  // Counts only with _excludeLastHitTargets set and a duration above 1.
  float _targetDamageCooldown = 1;
  bool _toPlaySoundOnSpawn = false;
  GameSoundType _spawnSound = GameSoundType::None;
  /// Scaled by the radius, so that a picture two units wide covers the zone.
  Ref<GameObject> _model;

  bool _useParticles = false;
  bool _emitSingleParticle = true;
  bool _playParticleOnce = true;
  ParticleType _particleEffect = ParticleType::None;
  bool _playParticleOnStart = false;
  bool _playParticleOnHit = false;
  bool _setSubEmiterRadius = false;
  bool _setSubEmiterScale = false;
  bool _setParticleSize = false;
  // Multiplies the zone's radius to give the size handed to the particle calls.
  float _sizeRatio = 1;

  Injected<IStatsManager> _statsManager;
  Injected<ISoundManager> _soundManager;

  ProjectileSpawnData _spawnData;
  HitCooldowns _cooldowns;
  int _projectileIndex = 0;
  // Below zero means that no tick has come yet.
  float _startTime = -1;
  float _lastDamageTime = -1;
  bool _playedParticles = false;
  // Starts true, so a request to disable does nothing before the first activation.
  bool _isFinished = true;

  REFLECT(AreaDamage, Component, Enabled, Disabled, _weaponType, _maxCollision, _spawnAtStartPos, _toSetY, _groundY,
          _damageInterval, _excludeLastHitTargets, _targetDamageCooldown, _toPlaySoundOnSpawn, _spawnSound, _model,
          _useParticles, _emitSingleParticle, _playParticleOnce, _particleEffect, _playParticleOnStart,
          _playParticleOnHit, _setSubEmiterRadius, _setSubEmiterScale, _setParticleSize, _sizeRatio, _statsManager,
          _soundManager)
};

}  // namespace run
