/*
 * Runs one flight of a pooled shot from activation to removal. Enabling it loads the spawn data
 * and weapon numbers, and then signals the behaviours that they may start. Each tick is passed on
 * as an update followed by a late update, until an end request stops both and schedules the
 * removal.
 */
#include "run/projectiles/ProjectileDataHandler.h"

#include "run/core/GameClock.h"
#include "run/projectiles/ProjectilesManager.h"

namespace run {

REGISTER(ProjectileDataHandler)

void ProjectileDataHandler::OnEnable() {
  _enabled();
  Init();
}

void ProjectileDataHandler::Init() {
  if (_isInitialized) return;
  const Ref<ProjectilesManager> manager = ProjectilesManager::Instance();
  _spawnData = manager->GetProjectileDataFromQueue(_weaponType);
  _damageData = _statsManager->GetProjectileDamage(_weaponType);
  _projectileIndex = manager->AddActiveProjectile(*this);
  _movementVector = _spawnData.Direction;
  // A copy made by a gate may bring its own speed; the marker value means the weapon's speed
  // applies.
  _speed = _spawnData.SpeedOverride == ProjectileSpawnData::kWeaponSpeed ? _damageData.Speed : _spawnData.SpeedOverride;
  SetDamageMultiplier(1);
  _isDisabled = false;
  _isInitialized = true;
  // Signalled last, because listeners read the speed, damage and direction set above.
  _initialized();
}

void ProjectileDataHandler::SetDamageMultiplier(float multiplier) {
  _damageMultiplier = multiplier;
  // Works from the base damage each time, so calls do not compound: base 10 gives 15 at 1.5 and 20
  // at 2.
  _currentDamage = RoundToInt(multiplier * static_cast<float>(_damageData.Damage.Value));
}

void ProjectileDataHandler::UpdateBehaviour(float currentTime) {
  if (_isDisabled) return;
  _behaviourUpdated(currentTime);
  _behaviourLateUpdated(currentTime);
}

void ProjectileDataHandler::End(float delay) {
  // Only the first request counts; a later one neither signals again nor changes the delay.
  if (std::exchange(_isDisabled, true)) return;
  _isInitialized = false;
  _disabled();
  GameClock::InvokeByGameTimer(this, delay, [this] { StartDisable(); });
}

void ProjectileDataHandler::StartDisable() {
  if (ProjectilesManager* manager = ProjectilesManager::Instance()) manager->RemoveActiveProjectile(_projectileIndex);
}

}  // namespace run
