/*
 * Watches a box for enemies and reports a stack rush as failed or succeeded. Enabling it listens
 * for the end of the countdown at once, and after a delay announces the start and begins the
 * overlap checks. Either outcome stops all of this before it is announced.
 */
#include "engine/physics/Physics.h"
#include "run/core/GameClockListener.h"
#include "run/core/GameEvents.h"

namespace run {
namespace {

/// The box that a stack rush must not reach before the section's countdown ends. Each activation reports one outcome at
/// most, and none once it has been switched off.
class StackRushSafeZone final : public GameClockListener {
  // Watching has to wait for the delay set in OnEnable.
  bool ToRegisterListenerOnStart() const override { return false; }

  void OnEnable() override {
    _eventManager->RegisterListener(GameEventType::SectionTimerEnded, this, &StackRushSafeZone::Succeed);
    _pendingStart = GameClock::InvokeByGameTimer(this, _delayStart, [this] {
      _eventManager->RaiseEvent(GameEventType::StackRushStarted);
      RegisterListener();
    });
  }

  void OnDisable() override { StopWatching(); }

  void OnGameTimeUpdated(float) override {
    // One slot is enough, since a single overlap already fails the rush.
    Collider* intruder[1];
    // The offset is added along the world axes and the box is not rotated, so turning the owner
    // does not turn the zone.
    const Vec3 center = Owner().Position() + _colliderCenter;
    if (Physics::OverlapBox(center, _colliderHalfSize, kNoRotation, _layerEnemies, intruder) > 0) {
      Finish(GameEventType::StackRushFailed);
    }
  }

  void Succeed() { Finish(GameEventType::StackRushSucceed); }

  void Finish(GameEventType outcome) {
    StopWatching();
    _eventManager->RaiseEvent(outcome);
  }

  void StopWatching() {
    // If the countdown ends within the delay, the start must not be announced after the outcome.
    GameClock::CancelInvoke(_pendingStart);
    UnregisterListener();
    if (!_eventManager) return;
    _eventManager->UnregisterListener(GameEventType::SectionTimerEnded, this, &StackRushSafeZone::Succeed);
  }

  float _delayStart = 1;
  Vec3 _colliderCenter{0};
  Vec3 _colliderHalfSize{0};
  LayerMask _layerEnemies = 0;
  Injected<IGameEventManager> _eventManager;

  JobHandle _pendingStart;

  REFLECT(StackRushSafeZone, GameClockListener, _delayStart, _colliderCenter, _colliderHalfSize, _layerEnemies,
          _eventManager)
};

}  // namespace

REGISTER(StackRushSafeZone)

}  // namespace run
