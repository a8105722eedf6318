#pragma once

#include <algorithm>

#include "run/Run.h"

namespace run {

/// `None` is never aimed at.
enum class TargetPriority { Normal = 0, Low = 1, High = 5, None = 10 };
REFLECT_ENUM(TargetPriority, Normal, Low, High, None)

/// What a hit of that damage takes away: below zero counts as nothing, since no hit heals.
inline int HitDamage(int damage) { return std::max(damage, 0); }

/// Anything that shots can hit. It sits on the object that carries the collider.
class IDamageable {
 public:
  virtual ~IDamageable() = default;
  /// The key of hit lists. A pooled enemy has a new one in each life.
  virtual std::string GetId() const = 0;
  virtual bool IsDamageable() const = 0;
  virtual bool IsImmuneToPenetration() const = 0;
  virtual void TakeDamage(int damage) = 0;
  virtual TargetPriority GetTargetPriority() const = 0;
  virtual Vec3 GetPosition() const = 0;
};

class IEnemyBoss {
 public:
  virtual ~IEnemyBoss() = default;
  virtual int MaxHealth() const = 0;
  virtual int CurrentHealth() const = 0;
  virtual Vec3 GetPosition() const = 0;
  virtual Signal<int>& DamageTaken() = 0;
};

/// Bound by each pinata as it appears.
class IPinataHealth : public IEnemyBoss {};

/// The bonus target after the boss, bound when it starts.
class IBossPostCollider {
 public:
  virtual ~IBossPostCollider() = default;
  virtual Signal<int>& DamageTaken() = 0;
};

/// Holds the boss that appeared last; empty before the first.
class BossContainer final : public Object {
 public:
  Reactive<Ref<IEnemyBoss>>& Boss() { return _boss; }

 private:
  Reactive<Ref<IEnemyBoss>> _boss;
};

/// The estimate of the hero's damage per second, by which health is sized. It is 0 until the hero has a weapon.
class IDpsManager {
 public:
  virtual ~IDpsManager() = default;
  virtual float GetDps() const = 0;
};

}  // namespace run
