/*
 * Answers the hero's first touch with an event at once and, after a delay, the jump.
 */
#include "run/stage/special/Trampoline.h"

#include "run/core/GameClock.h"

namespace run {

REGISTER(Trampoline)

void Trampoline::OnInteractWithPlayer() {
  if (std::exchange(_isInteracted, true)) return;
  InteractedWithPlayer();
  GameClock::InvokeByGameTimer(this, _delayJumpOnInteraction, [this] { _playerJump->Jump(); });
}

}  // namespace run
