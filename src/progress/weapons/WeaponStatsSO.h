/*
 * Holds one weapon's base numbers as a data asset. The private fields carry the defaults and are
 * listed for reflection at the end, while the accessors hand them out by value. Nothing here
 * checks that a flag agrees with the values beside it, or that a minimum lies below its starting
 * value, so such rules rest on the data and on the readers.
 */
#pragma once

#include "progress/Progress.h"
#include "progress/weapons/Stats.h"

namespace progress {

/// The numbers that a weapon fights with, before levels, skills and upgrades.
class WeaponStatsSO : public DataAsset {
 public:
  /// The property below hides the enumeration's own name in here.
  using Type = progress::WeaponType;

  // Reads `_skillType`; the reflection list carries the field's name, not the accessor's.
  Type WeaponType() const { return _skillType; }
  int Damage() const { return _damage; }
  SkillDamageType DamageType() const { return _damageType; }
  int AmountPerShot() const { return _amountPerShot; }
  float ReloadDuration() const { return _reloadDuration; }
  float ReloadDurationMin() const { return _reloadDurationMin; }
  float Duration() const { return _duration; }
  float ProjectileSpeed() const { return _projectileSpeed; }
  int ProjectileHealth() const { return _projectileHealth; }
  float ProjectileColliderRadius() const { return _projectileColliderRadius; }
  // Reads `_areaRadius`, so a search for the accessor's name does not lead to the reflected field.
  float InstantAoeRadius() const { return _areaRadius; }
  bool InstantAoeCauseStateEffect() const { return _instantAoeCauseStateEffect; }
  // Returned as a copy, so a caller that changes the record leaves the asset as it was.
  UnitStateEffectData InstantAoeStateEffect() const { return _instantAoeStateEffect; }
  bool HaveAoeOnHit() const { return _haveAoeOnHit; }
  int AoeAmountToSpawnOnHit() const { return _aoeAmountToSpawnOnHit; }
  Type AoeOnHit() const { return _aoeOnHit; }
  bool HaveProjectileOnHit() const { return _haveProjectileOnHit; }
  int ProjectileAmountToSpawnOnHit() const { return _projectileAmountToSpawnOnHit; }
  Type ProjectileOnHit() const { return _projectileOnHit; }
  bool CauseStateEffect() const { return _causeStateEffect; }
  UnitStateEffectData StateEffect() const { return _stateEffect; }
  bool HasCriticalChance() const { return _hasCriticalChance; }
  float CriticalChanceInitial() const { return _criticalChanceInitial; }
  float CriticalChanceMax() const { return _criticalChanceMax; }
  float CriticalMultipleInitial() const { return _criticalMultipleInitial; }
  float FireRate() const { return _fireRate; }

 private:
  Type _skillType = Type::None;
  int _damage = 10;
  SkillDamageType _damageType = SkillDamageType::Projectile;
  int _amountPerShot = 1;
  // The defaults of 2 and 1 leave room between the duration and its minimum. An asset that lowers
  // this one below 1 has to lower the minimum too to keep that order.
  float _reloadDuration = 2;
  float _reloadDurationMin = 1;
  float _duration = 0.5f;
  float _projectileSpeed = 1;
  int _projectileHealth = 1;
  float _projectileColliderRadius = 1;
  float _areaRadius = 1;
  bool _instantAoeCauseStateEffect = false;
  UnitStateEffectData _instantAoeStateEffect;
  // The flag, the amount and the type belong together. They start as off, 0 and `None`, so
  // switching on the flag alone still gives an amount of 0. The projectile trio below works alike.
  bool _haveAoeOnHit = false;
  int _aoeAmountToSpawnOnHit = 0;
  Type _aoeOnHit = Type::None;
  bool _haveProjectileOnHit = false;
  int _projectileAmountToSpawnOnHit = 0;
  Type _projectileOnHit = Type::None;
  bool _causeStateEffect = false;
  UnitStateEffectData _stateEffect;
  bool _hasCriticalChance = false;
  // Starts at 0, so switching on `_hasCriticalChance` alone leaves the initial chance at 0, with
  // 0.5 as the maximum.
  float _criticalChanceInitial = 0;
  float _criticalChanceMax = 0.5f;
  float _criticalMultipleInitial = 1.5f;
  // Negative by default, so a reader has to look at the sign before using it as a rate.
  float _fireRate = -1;

  // A new field has to be added here as well, or reflection does not know of it.
  REFLECT(WeaponStatsSO, DataAsset, _skillType, _damage, _damageType, _amountPerShot, _reloadDuration,
          _reloadDurationMin, _duration, _projectileSpeed, _projectileHealth, _projectileColliderRadius, _areaRadius,
          _instantAoeCauseStateEffect, _instantAoeStateEffect, _haveAoeOnHit, _aoeAmountToSpawnOnHit, _aoeOnHit,
          _haveProjectileOnHit, _projectileAmountToSpawnOnHit, _projectileOnHit, _causeStateEffect, _stateEffect,
          _hasCriticalChance, _criticalChanceInitial, _criticalChanceMax, _criticalMultipleInitial, _fireRate)
};

}  // namespace progress
