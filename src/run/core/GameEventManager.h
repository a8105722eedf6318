#pragma once

#include <list>
#include <map>

#include "run/core/GameEvents.h"

namespace run {

/// The listeners of one event. Entries are only marked while a raise is under way, so that it can keep its place.
class GameEvent {
 public:
  void Raise();
  void RegisterListener(GameEventCallback listener);
  void UnregisterListener(const GameEventCallback& listener);

 private:
  struct Entry {
    GameEventCallback listener;
    bool hasLeft = false;
  };

  Entry* Find(const GameEventCallback& listener);

  /// Newest first.
  std::list<Entry> _listeners;
  int _raisesUnderWay = 0;
};

class GameEventManager final : public Object, public IGameEventManager {
 public:
  void RaiseEvent(GameEventType eventType) override;

 private:
  void Register(GameEventType eventType, GameEventCallback listener) override;
  void Unregister(GameEventType eventType, const GameEventCallback& listener) override;
  /// Null for a type that nobody has ever listened to.
  GameEvent* Find(GameEventType eventType);
  GameEvent& CreateNewGameEvent(GameEventType eventType) { return _dictEvents[eventType] = {}; }

  std::map<GameEventType, GameEvent> _dictEvents;
};

}  // namespace run
