#include "run/core/GameClock.h"
#include "run/core/GameEvents.h"
#include "run/core/Obstacles.h"
#include "run/core/Player.h"
#include "run/core/TargetingHelper.h"

namespace run {
namespace {

/// Makes the hero follow the movement target sideways and lean into the move. Obstacles stop it, except in a star rush.
class SmoothMoveTowradsTarget final : public Component {
  void OnStart() override {
    _eventManager->RegisterListener(GameEventType::StarRushStart, this, [this] { _inStarRush = true; });
    _eventManager->RegisterListener(GameEventType::StarRushEnd, this, [this] { _inStarRush = false; });
  }

  void OnFrame() override {
    if (GameClock::IsPaused() || _target->IsMovementDisabled().Value()) return;
    Follow();
    if (_tiltTransform) Lean();
  }

  void Follow() {
    Vec3 gap = _target->CurrentPosition() - Owner().Position();
    gap.y = 0;
    if (gap.x != 0 && !_inStarRush && IsBlocked(std::copysign(1.f, gap.x))) gap.x = 0;
    if (SquaredLength(gap) < 1e-10f) return;
    Owner().Translate(Owner().Right() * (gap.x * _speed));
    _currentTiltAngle = _maxTiltAngle * Clamp(gap.x * _tiltSpeedMultiplier, -1, 1);
  }

  bool IsBlocked(float side) {
    const int count = Physics::Raycast(Owner().Position(), Owner().Right() * side, _collisionDistanceSides,
                                       TargetingHelper::DamageableAndMapBoundsMaskValue(), _raycastHits);
    return std::any_of(_raycastHits.begin(), _raycastHits.begin() + count,
                       [](const CastHit& hit) { return hit.collider->Owner().Get<IObstacle>() != nullptr; });
  }

  /// The camera looks straight down, so a lean in the picture is a yaw.
  void Lean() {
    Quat rotation = Slerp(_tiltTransform->LocalRotation(), Yaw(_currentTiltAngle), Time::Delta() * _tiltSpeed);
    if (Approximately(_currentTiltAngle, 0)) {
      rotation = Slerp(rotation, kNoRotation, Time::Delta() * _recoveryToBaseAngleSpeed);
    }
    _tiltTransform->SetLocalRotation(rotation);
  }

  /// The share of the gap that each frame closes.
  float _speed = 1;
  float _collisionDistanceSides = 0.7f;
  Ref<GameObject> _tiltTransform;
  float _maxTiltAngle = 30;
  float _tiltSpeed = 1;
  float _tiltSpeedMultiplier = 1;
  float _recoveryToBaseAngleSpeed = 1;
  Injected<IPlayerMovementTarget> _target;
  Injected<IGameEventManager> _eventManager;

  std::array<CastHit, 5> _raycastHits;
  float _currentTiltAngle = 0;
  bool _inStarRush = false;

  REFLECT(SmoothMoveTowradsTarget, Component, _speed, _collisionDistanceSides, _tiltTransform, _maxTiltAngle,
          _tiltSpeed, _tiltSpeedMultiplier, _recoveryToBaseAngleSpeed, _target, _eventManager)
};

}  // namespace

REGISTER(SmoothMoveTowradsTarget)

}  // namespace run
