#pragma once

#include "progress/weapons/WeaponType.h"

namespace run {

/// How `ArsenalTest` watches one weapon. The recipe test reads this table too, so a weapon without a row is named.
struct Trial {
  WeaponType weapon;
  const char* hero;
  /// Game seconds into an attack at which it is best seen.
  float pictureTime;
  /// What the weapon leaves behind, which the trial pictures too.
  WeaponType zone = WeaponType::None;
  /// What aims by chance must be watched for longer.
  float seconds = 6;
};

inline constexpr Trial kTrials[] = {
    {WeaponType::Basic, "square", 0.12f},
    {WeaponType::Sniper, "square", 0.1f},
    {WeaponType::WaveBasicGun, "triangle", 0.22f},
    {WeaponType::WaveSuperGun, "triangle", 0.3f},
    {WeaponType::Bomb, "circle", 0.2f, WeaponType::BombExplosion},
    {WeaponType::BombSuper, "circle", 0.25f, WeaponType::BombSuperExplosion},
    {WeaponType::DiamondBasic, "diamond", 0.15f},
    {WeaponType::DiamondSuper, "diamond", 0.5f},
    {WeaponType::Boomerang, "square", 0.35f, WeaponType::None, 15},
    {WeaponType::Kunai, "square", 0.14f},
    {WeaponType::Uzi, "square", 0.2f},
    {WeaponType::Rocket, "square", 0.35f, WeaponType::RocketExplosion, 20},
    {WeaponType::BoxSpawner, "square", 0.12f, WeaponType::None, 40},
    {WeaponType::HockeyDisc, "square", 0.25f, WeaponType::None, 80},
    {WeaponType::Lightsaber, "square", 0.25f, WeaponType::ElectricBouncingDamage, 10},
};

}  // namespace run
