/*
 * Defines the vocabulary of stat changes: which stats a weapon has, which apply globally, and
 * which states can be put on a unit. `StatData` ties a weapon stat to one kind of weapon and an
 * amount, and may carry a state effect. Level tables and upgrades share this record, but the
 * amount is not read alike in both.
 */
#pragma once

#include "progress/weapons/WeaponType.h"

namespace progress {

// Some names recur in `GlobalStatType` under other numbers: `Damage` is 1 here and 10 there,
// `Speed` 14 and 3. A value must not be cast from one enum to the other.
enum class WeaponStatType {
  None = 0,
  Damage = 1,
  DamageOverTime = 3,
  CriticalDamage = 5,
  CriticalChance = 6,
  FireRate = 8,
  AmountPerShot = 10,
  Penetration = 12,
  Speed = 14,
  Size = 16,
  Duration = 18,
  ReloadDuration = 20,
  MagazineSize = 22,
  SubAoeAmount = 30,
  SubProjectileAmount = 31,
  AddStateEffect = 40,
  AddAoeStateEffect = 41,
  Custom1 = 70,
  Custom2 = 71,
  Custom3 = 72,
  Custom4 = 73,
  Custom5 = 74,
  Custom6 = 75,
  Custom7 = 76,
  Custom8 = 77,
  Custom9 = 78,
  Custom10 = 79,
};
// The list repeats every enumerator by name, so the two have to change together.
REFLECT_ENUM(WeaponStatType, None, Damage, DamageOverTime, CriticalDamage, CriticalChance, FireRate, AmountPerShot,
             Penetration, Speed, Size, Duration, ReloadDuration, MagazineSize, SubAoeAmount, SubProjectileAmount,
             AddStateEffect, AddAoeStateEffect, Custom1, Custom2, Custom3, Custom4, Custom5, Custom6, Custom7, Custom8,
             Custom9, Custom10)

enum class GlobalStatType {
  None = 0,
  Hp = 2,
  Speed = 3,
  CollectionRange = 5,
  XpGain = 8,
  GoldGain = 9,
  Damage = 10,
  Firerate = 11,
  Cooldown = 12,
  AttackRange = 14,
  CriticalChance = 16,
  CriticalMultiple = 17,
  Armor = 20,
  Luck = 23,
  DodgeChance = 25,
  LifeSteal = 27,
  BossDamage = 30,
  Custom1 = 50,
  Custom2 = 51,
  Custom3 = 52,
  Custom4 = 53,
  Custom5 = 54,
  Custom6 = 55,
  Custom7 = 56,
  Custom8 = 57,
  Custom9 = 58,
  Custom10 = 59,
};
REFLECT_ENUM(GlobalStatType, None, Hp, Speed, CollectionRange, XpGain, GoldGain, Damage, Firerate, Cooldown,
             AttackRange, CriticalChance, CriticalMultiple, Armor, Luck, DodgeChance, LifeSteal, BossDamage, Custom1,
             Custom2, Custom3, Custom4, Custom5, Custom6, Custom7, Custom8, Custom9, Custom10)

enum class StateEffect {
  // The gaps leave room for a new effect without changing the number of an existing one.
  None = 0,
  Freeze = 5,
  Paralyze = 7,
  Ignition = 10,
  Poison = 12,
  Vulnerable = 15,
  Slow = 18,
  Knockback = 20
};
REFLECT_ENUM(StateEffect, None, Freeze, Paralyze, Ignition, Poison, Vulnerable, Slow, Knockback)

struct UnitStateEffectData {
  // A default record means no effect, so data that has none can leave it out.
  StateEffect Effect = StateEffect::None;
  float Duration = 0;
  float Value = 0;

  REFLECT_RECORD(UnitStateEffectData, Effect, Duration, Value)
};

/// One change to one weapon's stat. In a level table it adds to the base value. In a run, counts add too, while damage,
/// speed, size, duration and reload take it as a share of the base: 0.25 is +25%.
struct StatData {
  // The drafting code fills the first three fields by position, as in `{weapon, Damage, 1}`, so
  // their order must stay.
  WeaponType Weapon = WeaponType::None;
  WeaponStatType Type = WeaponStatType::None;
  // For a base speed of 20, 0.25 gives 20.25 in a level table but 25 in a run.
  float AddedValue = 0;
  UnitStateEffectData StateEffect{};

  REFLECT_RECORD(StatData, Weapon, Type, AddedValue, StateEffect)
};

}  // namespace progress
