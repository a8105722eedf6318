#include "engine/animation/Curve.h"
#include "run/core/Player.h"
#include "run/projectiles/ProjectileBasicMovement.h"
#include "run/projectiles/ProjectileMultiplier.h"

namespace run {

/// Flies to the spot it was aimed at, stays there for its weapon's duration, and comes back to the hero.
class ProjectileMoveToTargetAndReturn final : public ProjectileBasicMovement {
  enum class Leg { Outward, Stopped, Returning, Finished };

  void InitOnEnable() override {
    ProjectileBasicMovement::InitOnEnable();
    Begin(Leg::Outward);
  }

  void UpdateBehaviour(float currentTime) override {
    switch (_leg) {
      case Leg::Outward:
        if (!Approach(Flight().SpawnData().TargetPos, _curveSpeedForward, true)) return;
        _leg = Leg::Stopped;
        _stopStartTime = currentTime;
        if (auto* multiplier = Owner().Get<IProjectileMultiplier>()) multiplier->Disable();
        return;
      case Leg::Stopped:
        if (currentTime - _stopStartTime >= Flight().DamageData().Duration) Begin(Leg::Returning);
        return;
      case Leg::Returning:
        if (!Approach(_playerHealth->CurrentPosition(), _curveSpeedBackward, false)) return;
        _leg = Leg::Finished;
        if (_disableOnReturnEnd) EndFlight();
        return;
      case Leg::Finished:
        return;
    }
  }

  void Begin(Leg leg) {
    _leg = leg;
    _startPosition = Owner().Position();
  }

  /// Takes one step and returns whether it has arrived.
  bool Approach(Vec3 target, const Curve& speedCurve, bool stopsAtBounds) {
    const Vec3 position = Owner().Position();
    const float total = Distance(_startPosition, target);
    const float remaining = Distance(position, target);
    const float factor = speedCurve.Evaluate(total > 0 ? 1 - std::min(remaining / total, 1.f) : 1);
    Flight().SetMovementVector(Normalized(target - position));
    // A step never passes the target, or a fast throw would swing round it for ever.
    const Vec3 next = MoveTowards(position, target, Flight().Speed() * factor);
    const bool hasArrived = remaining <= _minDistanceToTarget || (stopsAtBounds && IsReachedMapBounds(next));
    Owner().SetPosition(hasArrived ? target : next);
    return hasArrived;
  }

  /// Factors on the speed over the share of the way. One that starts at 0 never leaves.
  Curve _curveSpeedForward, _curveSpeedBackward;
  float _minDistanceToTarget = 0.1f;
  bool _disableOnReturnEnd = true;
  Lazy<IPlayerHealth> _playerHealth;

  Leg _leg = Leg::Outward;
  Vec3 _startPosition{0};
  float _stopStartTime = 0;

  REFLECT(ProjectileMoveToTargetAndReturn, ProjectileBasicMovement, _curveSpeedForward, _curveSpeedBackward,
          _minDistanceToTarget, _disableOnReturnEnd, _playerHealth)
};
REGISTER(ProjectileMoveToTargetAndReturn)

}  // namespace run
