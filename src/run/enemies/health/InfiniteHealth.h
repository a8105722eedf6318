#pragma once

#include "run/core/Damage.h"

namespace engine {
class SpriteRenderer;
}

namespace run {

/// A bar that damage fills, again and again. What one hit deals beyond the bar's end is lost.
class InfiniteHealth : public Component, public IDamageable {
 public:
  Event<> Increased;
  Event<> Filled;

  std::string GetId() const override { return _id; }
  bool IsDamageable() const override { return _isDamageable; }
  bool IsImmuneToPenetration() const override { return _isImmuneToPenetration; }
  TargetPriority GetTargetPriority() const override { return TargetPriority::Normal; }
  Vec3 GetPosition() const override { return Owner().Position(); }
  /// Counts whether or not it is damageable: that only keeps shots from choosing it.
  void TakeDamage(int damage) override;

  /// From then on its size no longer follows the hero's damage.
  void SetMaxHealth(int maxHealth);
  void SetDamageable(bool isDamageable) { _isDamageable = isDamageable; }
  void ResetHealth() { _currentHealth = _maxHealth; }

 private:
  void OnEnable() override;
  void UpdateSlider();

  float _desiredTimeToFill = 3;
  /// Its fill shows the damage so far.
  Ref<SpriteRenderer> _sliderHealth;
  bool _isImmuneToPenetration = false;
  Injected<IDpsManager> _dpsManager;

  std::string _id;
  int _maxHealth = 0;
  int _currentHealth = 0;
  bool _modified = false;
  bool _isDamageable = true;

  REFLECT(InfiniteHealth, Component, Increased, Filled, _desiredTimeToFill, _sliderHealth, _isImmuneToPenetration,
          _dpsManager)
};

/// The target of the bonus phase, which passes every hit on to the meter.
class BossPostColliderHealth final : public InfiniteHealth, public IBossPostCollider {
 public:
  void TakeDamage(int damage) override;
  Signal<int>& DamageTaken() override { return _damageTaken; }

 private:
  /// Bound this early so that whoever hears that the phase has started can find it.
  void OnCreate() override;

  Signal<int> _damageTaken;
};

}  // namespace run
