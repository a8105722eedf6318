/*
 * Names the events of a run, each with a number of its own, and lists the names again for
 * reflection. Listeners are filed under these values, so whoever raises an event and whoever
 * answers it must use the same one.
 */
#pragma once

#include "engine/core/Reflect.h"

namespace run {

/// The turns of a run that the bus announces.
enum class GameEventType {
  // Numbering starts at 1, so a zeroed value matches no event. The numbers are written out and
  // leave gaps, as between 5 and 7, so an entry can be added without shifting the others.
  StageStarted = 1,
  SectionStarted = 2,
  SectionEnded = 3,
  StageEnded = 4,
  GameLost = 5,
  GameWon = 7,
  FrenzyStart = 8,
  FrenzyEnd = 9,
  PlayerDied = 10,
  PlayerSpawned = 11,
  PlayerTakenDamage = 12,
  EnemyKilled = 13,
  LayoutsSpawnFinished = 14,
  AllLayoutsDisabled = 15,
  PickupHp = 17,
  PickupSuperCharge = 18,
  SuperWeaponAttackStarted = 19,
  StarRushStart = 20,
  StarRushEnd = 21,
  KillWithStarRush = 22,
  UpgradeAdded = 25,
  BossSpawned = 30,
  BossEntranceEnded = 31,
  BossKilled = 32,
  PostBossMinigameStarted = 40,
  PostBossMinigameEnded = 42,
  PinataSpawned = 50,
  PinataKilled = 51,
  SectionTimerStarted = 52,
  SectionTimerEnded = 53,
  StackRushStarted = 54,
  StackRushSucceed = 55,
  StackRushFailed = 56,
  ReviveClaimed = 100,
  ReviveSkipped = 101,
};
// An event added above has to be added here too, or reflection does not know its name.
REFLECT_ENUM(GameEventType, StageStarted, SectionStarted, SectionEnded, StageEnded, GameLost, GameWon, FrenzyStart,
             FrenzyEnd, PlayerDied, PlayerSpawned, PlayerTakenDamage, EnemyKilled, LayoutsSpawnFinished,
             AllLayoutsDisabled, PickupHp, PickupSuperCharge, SuperWeaponAttackStarted, StarRushStart, StarRushEnd,
             KillWithStarRush, UpgradeAdded, BossSpawned, BossEntranceEnded, BossKilled, PostBossMinigameStarted,
             PostBossMinigameEnded, PinataSpawned, PinataKilled, SectionTimerStarted, SectionTimerEnded,
             StackRushStarted, StackRushSucceed, StackRushFailed, ReviveClaimed, ReviveSkipped)

}  // namespace run
