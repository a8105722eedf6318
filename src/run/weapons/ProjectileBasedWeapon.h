#pragma once

#include <optional>

#include "run/core/Weapon.h"

namespace run {

/// Launches projectiles of its own type: one straight ahead, or several fanned out, side by side, spaced in time and
/// grouped into bursts. None leaves while the game clock is paused.
class ProjectileBasedWeapon : public Weapon {
 public:
  Event<> ProjectileSpawned;

 protected:
  struct Shot {
    Vec3 startPos{0};
    Vec3 direction{0};
    Vec3 targetPos{0};
  };

  void PerformAttack() override;

  /// The projectile of an attack that has only one.
  virtual Shot CalcSingleProjectile();
  virtual Shot CalcProjectileParams(int index, int amountToShot);
  /// The wait after a projectile, in the engine's time; 0 is one frame.
  virtual std::optional<float> GetDelayBetweenProjectiles(int index, int amountToShot) const;
  virtual void SpawnSingleProjectile(const Shot& shot);

  /// A burst, or else the whole attack, shares one fan.
  int CalcFanSize(int amountToShot) const;
  /// In degrees.
  float CalcSpread(int fanSize) const;
  /// 0 for a fan of one, which fires straight.
  float CalcAngleStep(int fanSize) const;
  Shot CalcFanShot(int slot, int slots, float angleStep, float halfSpread) const;

 private:
  Routine SpawnProjectilesWithDelay(int amountToShot);
  Vec3 AddRandomSpread(Vec3 direction) const;

  /// Degrees for up to three projectiles, and for each one more.
  int _baseSpread = 5;
  int _addedSpreadPerProjectile = 5;
  float _spreadMaxRandom = 0;
  float _xDistanceBetweenProjectiles = 0;
  bool _hasDelayBetweenProjectiles = true;
  float _delayBetweenProjectiles = 0.2f;
  bool _isDividedToBursts = false;
  float _delayBetweenBursts = 0.2f;
  int _maxProjectilesPerBurst = 3;
  bool _playSoundOnProjectileSpawn = false;

  REFLECT(ProjectileBasedWeapon, Weapon, ProjectileSpawned, _baseSpread, _addedSpreadPerProjectile, _spreadMaxRandom,
          _xDistanceBetweenProjectiles, _hasDelayBetweenProjectiles, _delayBetweenProjectiles, _isDividedToBursts,
          _delayBetweenBursts, _maxProjectilesPerBurst, _playSoundOnProjectileSpawn)
};

}  // namespace run
