#pragma once

#include "engine/core/Reflect.h"

namespace progress {

/// Kinds of weapon and of what they spawn. The names are stored keys: never rename one, and never show one.
enum class WeaponType {
  None = 0,
  Basic = 1,
  Rocket = 5,
  RocketExplosion = 6,
  Laser = 10,
  BoxSpawner = 15,
  ElectricProjectile = 20,
  ElectricBouncingDamage = 21,
  InstantExplosion = 25,
  HockeyDisc = 30,
  Uzi = 35,
  Shotgun = 40,
  Boomerang = 45,
  Flamethrower = 50,
  Knife = 55,
  Lightsaber = 60,
  Sniper = 65,
  Kunai = 70,
  WaveBasicGun = 75,
  WaveSuperGun = 77,
  Bomb = 80,
  BombExplosion = 81,
  BombSuper = 84,
  BombSuperExplosion = 85,
  DiamondBasic = 90,
  DiamondSuper = 91,
};
REFLECT_ENUM(WeaponType, None, Basic, Rocket, RocketExplosion, Laser, BoxSpawner, ElectricProjectile,
             ElectricBouncingDamage, InstantExplosion, HockeyDisc, Uzi, Shotgun, Boomerang, Flamethrower, Knife,
             Lightsaber, Sniper, Kunai, WaveBasicGun, WaveSuperGun, Bomb, BombExplosion, BombSuper, BombSuperExplosion,
             DiamondBasic, DiamondSuper)

enum class WeaponTriggerType { ByScript = 0, EveryNSeconds = 2, OnFingerHold = 4, OnFingerRelease = 5 };
REFLECT_ENUM(WeaponTriggerType, ByScript, EveryNSeconds, OnFingerHold, OnFingerRelease)

/// Which damage record a weapon gets: `ProjectileDamage`, `AoeDamage` or none.
enum class SkillDamageType { Projectile = 1, Area = 2, Other = 5 };
REFLECT_ENUM(SkillDamageType, Projectile, Area, Other)

}  // namespace progress
