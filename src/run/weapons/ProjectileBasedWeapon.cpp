/*
 * Turns one attack into projectiles. PerformAttack fires a lone shot at once, or starts a routine
 * that asks for a shot, spawns it and waits, once per projectile. The shot and the wait come from
 * virtual methods, so a subclass can change where projectiles go or when they leave without
 * touching the loop. Both paths spawn through SpawnSingleProjectile and finish with EndAttack,
 * which comes after the last spawn and its wait, if it has one.
 */
#include "run/weapons/ProjectileBasedWeapon.h"

#include "foundation/helpers/BetterRandom.h"
#include "run/core/TargetingHelper.h"
#include "run/projectiles/ProjectilesManager.h"
#include "run/weapons/JuiceManager.h"

namespace run {

REGISTER(ProjectileBasedWeapon)

void ProjectileBasedWeapon::PerformAttack() {
  const int amount = GetAmountToShot();
  if (amount == 1) {
    SpawnSingleProjectile(CalcSingleProjectile());
    EndAttack();
  } else {
    StartRoutine(this, SpawnProjectilesWithDelay(amount));
  }
}

Routine ProjectileBasedWeapon::SpawnProjectilesWithDelay(int amountToShot) {
  // The pause is checked again before each spawn, because the clock may stop during a wait. An
  // amount of 0 or less spawns nothing and goes straight to EndAttack.
  for (int index = 0; index < amountToShot; ++index) {
    while (GameClock::IsPaused()) co_await NextFrame();
    SpawnSingleProjectile(CalcProjectileParams(index, amountToShot));
    // Tests whether there is a wait, not how long it is: after nullopt the loop goes on without
    // giving up the frame.
    if (const auto delay = GetDelayBetweenProjectiles(index, amountToShot)) co_await Seconds(*delay);
  }
  EndAttack();
}

void ProjectileBasedWeapon::SpawnSingleProjectile(const Shot& shot) {
  const WeaponType type = Data().WeaponType();
  ProjectilesManager::Instance()->EnableProjectile(type, {.StartPos = shot.startPos,
                                                          .TargetPos = shot.targetPos,
                                                          .Direction = shot.direction,
                                                          .SpeedOverride = ProjectileSpawnData::kWeaponSpeed});
  if (JuiceManager* juice = JuiceManager::Instance()) juice->Animation(type);
  ProjectileSpawned();
  if (_playSoundOnProjectileSpawn) PlayAttackSound();
}

ProjectileBasedWeapon::Shot ProjectileBasedWeapon::CalcSingleProjectile() {
  return {.startPos = Owner().Position(), .direction = AddRandomSpread(kForward)};
}

ProjectileBasedWeapon::Shot ProjectileBasedWeapon::CalcProjectileParams(int index, int amountToShot) {
  const int slots = CalcFanSize(amountToShot);
  // Slots start over with each burst: with 3 per burst, index 4 takes slot 1. A short last burst
  // keeps the angles of a full one.
  return CalcFanShot(index % slots, slots, CalcAngleStep(slots), CalcSpread(slots) / 2);
}

std::optional<float> ProjectileBasedWeapon::GetDelayBetweenProjectiles(int index, int amountToShot) const {
  // Bursts of 3 in an attack of 7 put this wait after indices 2 and 5.
  if (_isDividedToBursts && index != 0 && (index + 1) % CalcFanSize(amountToShot) == 0) return _delayBetweenBursts;
  if (_hasDelayBetweenProjectiles && index + 1 != amountToShot) return _delayBetweenProjectiles;
  return std::nullopt;
}

int ProjectileBasedWeapon::CalcFanSize(int amountToShot) const {
  // At least 1, since CalcProjectileParams takes a remainder by it.
  return std::max(_isDividedToBursts ? _maxProjectilesPerBurst : amountToShot, 1);
}

float ProjectileBasedWeapon::CalcSpread(int fanSize) const {
  if (fanSize == 1) return 0;
  // With the defaults, 3 projectiles spread over 5 degrees and 5 over 5 + 2 * 5 = 15, so their
  // steps are 2.5 and 3.75.
  return static_cast<float>(_baseSpread + std::max(fanSize - 3, 0) * _addedSpreadPerProjectile);
}

float ProjectileBasedWeapon::CalcAngleStep(int fanSize) const {
  return fanSize == 1 ? 0 : CalcSpread(fanSize) / static_cast<float>(fanSize - 1);
}

ProjectileBasedWeapon::Shot ProjectileBasedWeapon::CalcFanShot(int slot, int slots, float angleStep,
                                                               float halfSpread) const {
  return {.startPos = TargetingHelper::CalcMultipleProjectileStartPosition(slot, slots, _xDistanceBetweenProjectiles,
                                                                           Owner().Position(), Vec2(0)),
          .direction =
              AddRandomSpread(TargetingHelper::CalcMultipleProjectileDirection(angleStep, halfSpread, slot, kForward))};
}

Vec3 ProjectileBasedWeapon::AddRandomSpread(Vec3 direction) const {
  return _spreadMaxRandom == 0 ? direction : Yaw(BetterRandom::Range(-_spreadMaxRandom, _spreadMaxRandom)) * direction;
}

}  // namespace run
