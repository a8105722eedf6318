/*
 * Runs a damage zone from activation to removal. Enabling fetches the queued spawn data and the
 * weapon's numbers, places the zone and signs it up with ProjectilesManager, whose ticks then
 * search for targets and hit them. When the duration is over, the zone leaves the manager. Its
 * object is switched off separately, in ApplyDisable.
 */
#include "run/projectiles/AreaDamage.h"

#include "run/projectiles/ProjectilesManager.h"

namespace run {

REGISTER(AreaDamage)

void AreaDamage::OnEnable() {
  // Comes first because the position, the model's scale and the particles all use the fetched
  // data.
  FetchData();
  // The search writes into this buffer, so its size limits how many colliders one search can find.
  _hits.resize(std::max(_maxCollision, 0));
  _playedParticles = _isFinished = false;
  _startTime = _lastDamageTime = -1;
  _cooldowns.Clear();
  UpdatePosition();
  _projectileIndex = ProjectilesManager::Instance()->AddActiveProjectile(*this);
  if (_playParticleOnStart) PlayParticleEffect();
  if (_toPlaySoundOnSpawn) _soundManager->PlaySound(_spawnSound);
  Enabled();
}

void AreaDamage::FetchData() {
  _spawnData = ProjectilesManager::Instance()->GetProjectileDataFromQueue(_weaponType);
  _damageData = _statsManager->GetAoeDamage(_weaponType);
}

void AreaDamage::UpdatePosition() {
  Vec3 position = _spawnAtStartPos ? _spawnData.StartPos : _spawnData.TargetPos;
  if (_toSetY) position.y = _groundY;
  Owner().SetPosition(position);
  if (_model) _model->SetLocalScale(_damageData.Radius);
}

void AreaDamage::UpdateBehaviour(float currentTime) {
  if (_isFinished) return;
  if (_startTime < 0) {
    // The duration runs from the first tick and not from activation.
    _startTime = currentTime;
    if (!_playParticleOnStart) PlayParticleEffect();
  } else if (currentTime - _startTime >= _damageData.Duration) {
    // The tick that ends the zone deals no damage.
    return RequestDisable();
  }
  DetectAndHitEnemies(currentTime);
}

void AreaDamage::DetectAndHitEnemies(float currentTime) {
  if (_lastDamageTime >= 0 && currentTime - _lastDamageTime < _damageInterval) return;
  // Set before the search, so a search that finds nothing also uses up its interval.
  _lastDamageTime = currentTime;
  const int count = Physics::OverlapSphere(Owner().Position(), _damageData.Radius,
                                           TargetingHelper::DamageableLayerMaskValue(), _hits);
  if (count == 0) return;
  // With the defaults and a duration of 3, searches run every 0.2 seconds but a target is hit
  // about once a second. With a duration of 1 the cooldown is 0, and each search hits it again.
  _cooldowns.HitAll(std::span(_hits).first(count), _damageData.Damage.Value,
                    HitCooldowns::CooldownFor(_excludeLastHitTargets, _damageData.Duration, _targetDamageCooldown));
  if (_playParticleOnHit) PlayParticleEffect();
}

void AreaDamage::RequestDisable() {
  // A repeated request stops here, so Disabled is raised once and the index is not given back
  // twice.
  if (std::exchange(_isFinished, true)) return;
  Disabled();
  ProjectilesManager::Instance()->RemoveActiveProjectile(_projectileIndex);
}

void AreaDamage::PlayParticleEffect() {
  // The first call that gets past _useParticles marks the effect as played. Later calls are
  // dropped only if _playParticleOnce is set.
  if (!_useParticles || (std::exchange(_playedParticles, true) && _playParticleOnce)) return;
  ParticlesManager& particles = ParticlesManager::Instance();
  const Vec3 position = Owner().Position();
  const float size = _damageData.Radius * _sizeRatio;
  // Whole systems know only the size option. For a single particle the sub-emitter radius wins
  // over its scale, and that over the particle's size.
  if (!_emitSingleParticle && _setParticleSize) {
    particles.EmitParticleSystem(_particleEffect, position, size);
  } else if (!_emitSingleParticle) {
    particles.EmitParticleSystem(_particleEffect, position);
  } else if (_setSubEmiterRadius) {
    particles.EmitParticleWithSubEmitterRadius(_particleEffect, position, size);
  } else if (_setSubEmiterScale) {
    particles.EmitParticleWithSubEmitterScale(_particleEffect, position, size);
  } else if (_setParticleSize) {
    particles.EmitParticle(_particleEffect, position, size);
  } else {
    particles.EmitParticle(_particleEffect, position);
  }
}

}  // namespace run
