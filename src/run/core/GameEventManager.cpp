/*
 * Keeps a list of listeners for each event type and calls them newest first. Leaving only marks an
 * entry; marked and dead ones are removed at a later registration, when no raise of that event is
 * under way. Only registering creates a list, so raising or leaving an unknown type does nothing.
 */
#include "run/core/GameEventManager.h"

namespace run {

void GameEvent::Raise() {
  // A count, not a flag, because a listener may raise the same event again: when the inner raise
  // ends, 2 drops to 1 and the entries stay protected.
  ++_raisesUnderWay;
  for (const Entry& entry : _listeners) {
    // A fault in one listener must not keep a section's end or the run's result from the others.
    if (!entry.hasLeft && entry.listener.IsAlive()) Shielded("a listener of the run's events", entry.listener);
  }
  --_raisesUnderWay;
}

void GameEvent::RegisterListener(GameEventCallback listener) {
  if (_raisesUnderWay == 0)
    _listeners.remove_if([](const Entry& old) { return old.hasLeft || !old.listener.IsAlive(); });
  // Added at the front, behind the place of a raise under way, so a newcomer is first called by
  // the next raise.
  if (!Find(listener)) _listeners.push_front({std::move(listener)});
}

void GameEvent::UnregisterListener(const GameEventCallback& listener) {
  if (Entry* entry = Find(listener)) entry->hasLeft = true;
}

GameEvent::Entry* GameEvent::Find(const GameEventCallback& listener) {
  for (Entry& entry : _listeners) {
    if (!entry.hasLeft && entry.listener == listener) return &entry;
  }
  return nullptr;
}

void GameEventManager::RaiseEvent(GameEventType eventType) {
  if (GameEvent* event = Find(eventType)) event->Raise();
}

void GameEventManager::Register(GameEventType eventType, GameEventCallback listener) {
  GameEvent* event = Find(eventType);
  (event ? *event : CreateNewGameEvent(eventType)).RegisterListener(std::move(listener));
}

void GameEventManager::Unregister(GameEventType eventType, const GameEventCallback& listener) {
  if (GameEvent* event = Find(eventType)) event->UnregisterListener(listener);
}

GameEvent* GameEventManager::Find(GameEventType eventType) {
  const auto found = _dictEvents.find(eventType);
  return found == _dictEvents.end() ? nullptr : &found->second;
}

}  // namespace run
