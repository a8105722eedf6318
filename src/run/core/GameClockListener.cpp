/*
 * Ties a component to the game time signal. `_isListening` remembers the subscription, so
 * registering twice still gives one call per tick, and destruction may unregister a listener that
 * never registered.
 */
#include "run/core/GameClockListener.h"

namespace run {

void GameClockListener::OnStart() {
  if (ToRegisterListenerOnStart()) RegisterListener();
}

void GameClockListener::RegisterListener() {
  if (std::exchange(_isListening, true)) return;
  GameClock::GameTimeUpdated().Subscribe(this, &GameClockListener::OnGameTimeUpdated);
}

void GameClockListener::UnregisterListener() {
  if (!std::exchange(_isListening, false)) return;
  GameClock::GameTimeUpdated().Unsubscribe(this, &GameClockListener::OnGameTimeUpdated);
}

}  // namespace run
