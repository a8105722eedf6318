/*
 * Numbers the sound effects that the sound manager plays by type, and lists the same names once
 * more for reflection.
 */
#pragma once

#include "engine/core/Reflect.h"

namespace run {

enum class GameSoundType {
  None = 0,
  Gunfire = 1,
  RocketFire = 3,
  RocketHit = 4,
  UziFire = 5,
  SniperFire = 6,
  BoomerangThrow = 7,
  EnemyHit = 20,
  EnemyDeath = 21,
  PinataHit = 25,
  Levelup = 31,
  ButtonClick = 32,
  LevelWin = 33,
  LevelLose = 34,
  UpgradeScreenShow = 35,
  UpgradeScreenCardShow = 36,
  UpgradeScreenCardSelect = 37,
  CoinPickup = 38,
  // Sounds that only content asks for.
  ShotgunFire,
  // Counting goes on from CoinPickup, so ShotgunFire is 39, this one 40 and BoxDrop 41. A sound
  // inserted between them shifts the number of each unnumbered one after it; one added at the end
  // shifts nothing.
  LaserFire,
  BoxDrop,
  ElectricFire,
  Blast,
  DiscThrow,
  FlameFire,
  KnifeThrow,
  SaberSwing,
  KunaiThrow,
  WaveFire,
  WaveSuperFire,
  BombThrow,
  BombHit,
  BombSuperThrow,
  BombSuperHit,
  DiamondFire,
  DiamondSuperFire,
  Hurt,
  Heal,
  Pickup,
  GateGood,
  GateBad,
  Bounce,
  Frenzy,
  BossAlarm,
  BossDeath,
  Revive,
};
// The names are repeated by hand, so a sound added to the enum has to be added here as well.
REFLECT_ENUM(GameSoundType, None, Gunfire, RocketFire, RocketHit, UziFire, SniperFire, BoomerangThrow, EnemyHit,
             EnemyDeath, PinataHit, Levelup, ButtonClick, LevelWin, LevelLose, UpgradeScreenShow, UpgradeScreenCardShow,
             UpgradeScreenCardSelect, CoinPickup, ShotgunFire, LaserFire, BoxDrop, ElectricFire, Blast, DiscThrow,
             FlameFire, KnifeThrow, SaberSwing, KunaiThrow, WaveFire, WaveSuperFire, BombThrow, BombHit, BombSuperThrow,
             BombSuperHit, DiamondFire, DiamondSuperFire, Hurt, Heal, Pickup, GateGood, GateBad, Bounce, Frenzy,
             BossAlarm, BossDeath, Revive)

}  // namespace run
