/*
 * Reflects a shot off what lies ahead of it and lets its damage grow with each bounce. The test
 * runs in the late update, after the tick's ordinary update, so it looks one step on from where
 * the shot already is. A bounce writes the new direction, and perhaps a new speed, into the shared
 * flight state and then raises an event. The damage behaviour listens for that event, so it needs
 * the bounce behaviour on the same object.
 */
#include "run/core/TargetingHelper.h"
#include "run/projectiles/ProjectileBehaviour.h"

namespace run {

/// Turns the shot round on one axis when its next step would run into a wall or an enemy.
class ProjectileBounce final : public ProjectileBehaviour {
 public:
  Event<> Bounced;

 private:
  bool ToRegisterUpdate() const override { return false; }
  bool ToRegisterLateUpdate() const override { return true; }
  void InitOnEnable() override { _bouncesCounter = 0; }

  void LateUpdateBehaviour(float) override {
    if (_hasMaxBounces && _bouncesCounter >= _maxBounces) return;
    const Vec3 movement = Flight().MovementVector();
    const Vec3 step = movement * Flight().Speed();
    // Each axis is tried alone, and height is not tested. With movement (0.6, 0, 0.8) and speed
    // 0.5, x is tested 0.3 ahead; if blocked, movement becomes (-0.6, 0, 0.8). In a corner only x
    // turns in this tick, and z waits for the next test.
    if (IsBlocked({step.x, 0, 0})) {
      Flight().SetMovementVector(movement * Vec3(-1, 1, 1));
    } else if (IsBlocked({0, 0, step.z})) {
      Flight().SetMovementVector(movement * Vec3(1, 1, -1));
    } else {
      return;
    }
    // Compounds from bounce to bounce: at the default 0.7, a speed of 1 becomes 0.7 and then 0.49.
    if (_changeSpeedOnBounce) Flight().SetSpeed(Flight().Speed() * _speedMultiplyOnBounce);
    ++_bouncesCounter;
    Bounced();
  }

  bool IsBlocked(Vec3 step) const {
    const LayerMask mask = (_bounceOffBounds ? TargetingHelper::MapBoundsLayerMaskValue() : 0) |
                           (_bounceOffEnemies ? TargetingHelper::DamageableLayerMaskValue() : 0);
    const float radius = Flight().DamageData().ColliderSize * _colliderScaleMultiplier;
    return TargetingHelper::Touches(Owner().Position() + step, radius, mask);
  }

  bool _bounceOffBounds = true;
  bool _bounceOffEnemies = false;
  bool _hasMaxBounces = false;
  int _maxBounces = 1;
  bool _changeSpeedOnBounce = false;
  float _speedMultiplyOnBounce = 0.7f;
  float _colliderScaleMultiplier = 1;

  int _bouncesCounter = 0;

  REFLECT(ProjectileBounce, ProjectileBehaviour, Bounced, _bounceOffBounds, _bounceOffEnemies, _hasMaxBounces,
          _maxBounces, _changeSpeedOnBounce, _speedMultiplyOnBounce, _colliderScaleMultiplier)
};
REGISTER(ProjectileBounce)

/// Each bounce adds to the shot's damage multiplier.
class ProjectileIncreaseDamageOnBounce final : public ProjectileBehaviour {
 public:
  Event<> DamageIncreased;

 private:
  bool ToRegisterUpdate() const override { return false; }

  void InitOnEnable() override {
    // Matches the multiplier of 1 that the flight state takes at its own start.
    _multipier = 1;
    const Ref<ProjectileBounce> bounce = Owner().Get<ProjectileBounce>();
    // Subscribes once for the object's life, not once per flight; a second subscription would add
    // the bonus twice per bounce.
    if (!std::exchange(_isSubscribed, true))
      bounce->Bounced.Subscribe(this, &ProjectileIncreaseDamageOnBounce::Increase);
  }

  void Increase() {
    // Adds rather than compounds: with 0.5, two bounces give 1.5 and then 2 times the base damage.
    _multipier += _dmgMultiplyAddition;
    Flight().SetDamageMultiplier(_multipier);
    DamageIncreased();
  }

  float _dmgMultiplyAddition = 0.5f;

  float _multipier = 1;
  bool _isSubscribed = false;

  REFLECT(ProjectileIncreaseDamageOnBounce, ProjectileBehaviour, DamageIncreased, _dmgMultiplyAddition)
};
REGISTER(ProjectileIncreaseDamageOnBounce)

}  // namespace run
