// Behaviours that end a flight.

#include "run/core/GameClock.h"
#include "run/projectiles/ProjectileBehaviour.h"

namespace run {

// Ends the flight once it has lasted for the weapon's duration. A duration of 0 ends it on its
// first tick.
class ProjectileDisableOnDurationEnd final : public ProjectileBehaviour {
  bool ToRegisterUpdate() const override { return true; }
  void InitOnEnable() override { _startTime = GameClock::CurrentGameTime(); }

  void UpdateBehaviour(float currentTime) override {
    if (currentTime - _startTime >= Flight().DamageData().Duration) EndFlight();
  }

  float _startTime = 0;
};
REGISTER(ProjectileDisableOnDurationEnd)

/// For shots whose bounces change their speed.
class ProjectileDisableOnReachSpeed final : public ProjectileBehaviour {
  bool ToRegisterUpdate() const override { return true; }
  // Empty means that no limit has been reached yet, which must hold anew for each flight.
  void InitOnEnable() override { _reachedSpeedTime.reset(); }

  void UpdateBehaviour(float currentTime) override {
    const float speed = Flight().Speed();
    // The first crossing is kept, even if the speed later moves back within the limits. With a
    // minimum of 0.5 and bounces that multiply by 0.7, a speed of 1 falls to 0.7 and then 0.49, so
    // the second bounce starts the delay.
    if (!_reachedSpeedTime && ((_hasMaxSpeed && speed >= _maxSpeed) || (_hasMinSpeed && speed <= _minSpeed))) {
      _reachedSpeedTime = currentTime;
    }
    // With a delay of 0 the flight ends in the same tick. If neither limit is switched on, this
    // behaviour does not end it.
    if (_reachedSpeedTime && currentTime - *_reachedSpeedTime >= _delayDisable) EndFlight();
  }

  bool _hasMaxSpeed = false;
  float _maxSpeed = 0;
  bool _hasMinSpeed = false;
  float _minSpeed = 0;
  float _delayDisable = 0;

  std::optional<float> _reachedSpeedTime;

  REFLECT(ProjectileDisableOnReachSpeed, ProjectileBehaviour, _hasMaxSpeed, _maxSpeed, _hasMinSpeed, _minSpeed,
          _delayDisable)
};
REGISTER(ProjectileDisableOnReachSpeed)

}  // namespace run
