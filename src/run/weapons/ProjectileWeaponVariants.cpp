/*
 * Three variations on the base attack, which keeps the loop and the ending and calls these
 * overrides for the shot, the wait and the spawn. The side and the chosen targets carry over from
 * one projectile to the next, so they are prepared in PerformAttack before it hands over to the
 * base, which may spawn at once.
 */
#include "run/weapons/ProjectileWeaponVariants.h"

namespace run {

REGISTER(ProjectilePingPongSpreadWeapon)
REGISTER(ProjectileSideSwitcherWeapon)
REGISTER(ProjectileTargetedWeapon)

ProjectileBasedWeapon::Shot ProjectilePingPongSpreadWeapon::CalcProjectileParams(int index, int amountToShot) {
  const int half = amountToShot / 2;
  const int fanSize = CalcFanSize(half);
  const float step = CalcAngleStep(fanSize);
  const float halfSpread = CalcSpread(fanSize) / 2;
  if (index < half) return CalcFanShot(index, half, step, halfSpread);
  // For 6 projectiles, indices 3, 4 and 5 take slots 2, 1 and 0. By default the step stays at 2.5
  // degrees while the half spread drops from 2.5 to 1.25.
  return CalcFanShot(amountToShot - 1 - index, half, step, halfSpread * _secondBurstSpreadRangeMultiple);
}

std::optional<float> ProjectilePingPongSpreadWeapon::GetDelayBetweenProjectiles(int index, int amountToShot) const {
  // Checked first, so at the turn this wait replaces the base's, bursts or not.
  if (index + 1 == amountToShot / 2) return _delayBeforeDirectionChange;
  return ProjectileBasedWeapon::GetDelayBetweenProjectiles(index, amountToShot);
}

void ProjectileSideSwitcherWeapon::PerformAttack() {
  // Without the reset, an attack of 3 that starts on the right makes the next one start on the
  // left.
  if (_resetSideEachAttack) _isRightSide = _startRightSide;
  ProjectileBasedWeapon::PerformAttack();
}

ProjectileBasedWeapon::Shot ProjectileSideSwitcherWeapon::CalcProjectileParams(int, int) {
  return {.startPos = Owner().Position(), .direction = _isRightSide ? kRight : -kRight};
}

void ProjectileSideSwitcherWeapon::SpawnSingleProjectile(const Shot& shot) {
  ProjectileBasedWeapon::SpawnSingleProjectile(shot);
  // Flipped after the spawn, so the shot computed next goes to the other side.
  _isRightSide = !_isRightSide;
}

void ProjectileTargetedWeapon::PerformAttack() {
  _targeting.BeginAttack();
  ProjectileBasedWeapon::PerformAttack();
}

ProjectileBasedWeapon::Shot ProjectileTargetedWeapon::CalcSingleProjectile() {
  const TargetFinder::Aim aim = _targeting.Next(Owner());
  return {.startPos = aim.start, .targetPos = aim.target};
}

}  // namespace run
