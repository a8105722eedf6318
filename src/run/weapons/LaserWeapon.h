#pragma once

#include "run/core/Weapon.h"

namespace engine {
class LineRenderer;
}

namespace run {

/// A beam straight ahead that stays on for the weapon's duration and hurts the nearest enemy at intervals. Only this
/// run's upgrades make it pierce or widen; the weapon's base penetration and size play no part.
class LaserWeapon final : public Weapon {
  bool IsDealingDamage() const override { return true; }
  void UpdateStats() override;
  void PerformAttack() override;
  void OnGameTimeUpdated(float currentTime) override;

  /// Returns the z at which the beam ends.
  float HitTargets(bool isDamageTime);
  void ShowBeam(bool isShown);
  void DrawBeam(float endZ);

  Ref<LineRenderer> _lineRenderer;
  float _lineDefaultWidth = 0.15f;
  float _damageInterval = 0.3f;
  float _baseDamageWidth = 0.15f;
  float _maxDistance = 10;

  float _timeAttackStart = 0;
  float _lastDamageTime = 0;
  float _widthMultiple = 1;
  /// Fixed when the beam comes on.
  float _damageWidth = 0;
  int _additionalTargetsToHit = 0;

  REFLECT(LaserWeapon, Weapon, _lineRenderer, _lineDefaultWidth, _damageInterval, _baseDamageWidth, _maxDistance)
};

}  // namespace run
