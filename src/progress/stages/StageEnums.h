/*
 * Gives the vocabulary in which sections and formations are authored: how a section ends and is
 * announced, how a formation moves and how hard it is, and which enemies and pickables there are.
 * Each enum is listed again in the `REFLECT_ENUM` after it, so the two must change together.
 */
#pragma once

#include "engine/core/Reflect.h"

namespace progress {

enum class SectionEndCondition {
  FinishSpawn = 0,
  AllLayoutsDisabled = 1,
  ByScript = 3,
};
REFLECT_ENUM(SectionEndCondition, FinishSpawn, AllLayoutsDisabled, ByScript)

/// The banner with which a section opens.
enum class SectionIndicationType {
  None = 0,
  Boss = 2,
  Pickups = 5,
  Pinata = 10,
  Gates = 15,
  Dodge = 20,
  StackRush = 25,
};
REFLECT_ENUM(SectionIndicationType, None, Boss, Pickups, Pinata, Gates, Dodge, StackRush)

/// The lane that a formation rides, and whether it comes to a stop.
enum class EnemyMovementType {
  Moving = 0,
  Static = 1,
  StartMoveAndStop = 2,
  MovingFast = 3,
  StartMoveFastAndStop = 4,
};
REFLECT_ENUM(EnemyMovementType, Moving, Static, StartMoveAndStop, MovingFast, StartMoveFastAndStop)

enum class LayoutDifficulty {
  // `RandomAllDifficulties` draws from the reflected list, so a new difficulty joins the draw. It
  // also needs a case in `AutoBalanceSettings::Multiplier`, or it counts as normal.
  VeryEasy = 0,
  Easy = 1,
  Normal = 2,
  Hard = 3,
  VeryHard = 4,
};
REFLECT_ENUM(LayoutDifficulty, VeryEasy, Easy, Normal, Hard, VeryHard)

enum class EnemyType {
  Basic = 0,
  BasicWithFrenzy = 2,
  BasicWithStarRush = 3,
  BasicWithHp = 4,
  Armored = 5,
  Splitter = 10,
  AreaShield = 15,
  SelfHealer = 20,
  Hidden = 25,
};
REFLECT_ENUM(EnemyType, Basic, BasicWithFrenzy, BasicWithStarRush, BasicWithHp, Armored, Splitter, AreaShield,
             SelfHealer, Hidden)

enum class PickableType {
  None = 0,
  Hp = 5,
  Frenzy = 10,
  SuperCharge = 15,
  Xp = 17,
  StarRush = 19,
  Coin = 20,
  Skilltree = 25,
  HeroShard = 30,
};
REFLECT_ENUM(PickableType, None, Hp, Frenzy, SuperCharge, Xp, StarRush, Coin, Skilltree, HeroShard)

}  // namespace progress
