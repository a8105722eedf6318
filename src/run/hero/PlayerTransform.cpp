/*
 * Throws the hero to a point at height 0 and, after a delay in game time, slides it back along z.
 */
#include "run/hero/PlayerTransform.h"

#include "engine/animation/Tween.h"
#include "run/core/GameClock.h"

namespace run {

REGISTER(PlayerTransform)

void PlayerTransform::LaunchToPosition(Vec3 position) {
  // Measured before the tween moves the hero: a throw from z 10 to z 25 stores 15 for Return to
  // subtract.
  _launchDistanceZ = position.z - Owner().Position().z;
  TweenPosition(Owner(), {Clamp(position.x, _minX, _maxX), 0, position.z}, _launchAnimationDuration)
      .SetEase(_launchAnimationCurve)
      .OnComplete([this] { GameClock::InvokeByGameTimer(this, _returnDelay, [this] { Return(); }); });
}

void PlayerTransform::Return() {
  constexpr int kAxisZ = 2;
  TweenPositionAxis(Owner(), kAxisZ, Owner().Position().z - _launchDistanceZ, _returnDuration);
}

}  // namespace run
