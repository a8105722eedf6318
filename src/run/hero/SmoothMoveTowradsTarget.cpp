#include "run/core/GameClock.h"
#include "run/core/GameEvents.h"
#include "run/core/Layers.h"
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
    if (gap.x != 0 && !_inStarRush) gap.x *= FreeShareOf(gap.x * _speed);
    if (SquaredLength(gap) < 1e-10f) return;
    Owner().Translate(Owner().Right() * (gap.x * _speed));
    _currentTiltAngle = _maxTiltAngle * Clamp(gap.x * _tiltSpeedMultiplier, -1, 1);
  }

  /// How much of a sideways step is possible. The whole step is tested, or a quick swipe would land inside an obstacle.
  float FreeShareOf(float step) {
    const float length = std::abs(step);
    const LayerMask mask = TargetingHelper::DamageableAndMapBoundsMaskValue() | layers::Mask(layers::kInteractable);
    const int count = Physics::Raycast(Owner().Position(), Owner().Right() * std::copysign(1.f, step),
                                       _collisionDistanceSides + length, mask, _raycastHits);
    for (const CastHit& hit : std::span(_raycastHits.data(), count)) {
      // One that has run into the hero does not hold it.
      if (hit.distance == 0 || !hit.collider->Owner().Get<IObstacle>()) continue;
      return Clamp01((hit.distance - _collisionDistanceSides) / length);
    }
    return 1;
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
