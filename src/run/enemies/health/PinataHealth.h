#pragma once

#include "run/enemies/health/EnemyNonStackHealth.h"

namespace run {

class IGameEventManager;

/// A pinata, sized by the hero's damage. It can be hurt only while the section's countdown runs, and leaves when that
/// ends.
class PinataHealth final : public EnemyNonStackHealth, public IPinataHealth {
 public:
  /// It has gone, broken or not.
  Signal<> Disabled;
  Event<> TimeEnded;

  void TakeDamage(int damage) override;
  void Disable() override;
  float GetHealthRatio() const;

  int MaxHealth() const override { return _maxHealth; }
  int CurrentHealth() const override { return _currentHealth; }
  Vec3 GetPosition() const override { return Owner().Position(); }
  Signal<int>& DamageTaken() override { return _damageTaken; }

 private:
  void OnEnable() override;
  void Die() override;
  void OnSectionTimeEnded();

  float _desiredTimeToDestroy = 13;
  Injected<IGameEventManager> _eventManager;
  Injected<IDpsManager> _dpsManager;
  Injected<ISectionTimer> _sectionTimer;

  Signal<int> _damageTaken;

  REFLECT(PinataHealth, EnemyNonStackHealth, TimeEnded, _desiredTimeToDestroy, _eventManager, _dpsManager,
          _sectionTimer)
};

}  // namespace run
