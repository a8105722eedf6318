// Components with which content answers the run's events.

#include "run/core/GameEvents.h"

namespace run {
namespace {

/// Makes its calls on each of its events, while it is enabled.
class GameEventResponder : public Component {
  // Asked anew on enabling and on disabling. The answer must stay the same in between, or the
  // component remains registered for a type it no longer names.
  virtual std::span<const GameEventType> EventTypes() const = 0;

  void OnEnable() override {
    if (!_eventRegistry) return;
    for (GameEventType type : EventTypes()) _eventRegistry->RegisterListener(type, this, &GameEventResponder::Respond);
  }
  void OnDisable() override {
    if (!_eventRegistry) return;
    for (GameEventType type : EventTypes()) {
      _eventRegistry->UnregisterListener(type, this, &GameEventResponder::Respond);
    }
  }
  // One handler serves all the types, so the response is not told which event came.
  void Respond() { _response(); }

  Event<> _response;
  Lazy<IGameEventManager> _eventRegistry;

  REFLECT(GameEventResponder, Component, _response, _eventRegistry)
};

// Answers a single event. The span covers the field itself, so it needs no storage of its own.
class GameEventListener final : public GameEventResponder {
  std::span<const GameEventType> EventTypes() const override { return {&_eventType, 1}; }

  GameEventType _eventType = GameEventType::StageStarted;

  REFLECT(GameEventListener, GameEventResponder, _eventType)
};

// Gives the same response to several events; with an empty list it registers for none.
class GameEventsListener final : public GameEventResponder {
  std::span<const GameEventType> EventTypes() const override { return {_eventsType.data(), _eventsType.size()}; }

  std::vector<GameEventType> _eventsType;

  REFLECT(GameEventsListener, GameEventResponder, _eventsType)
};

}  // namespace

REGISTER(GameEventListener)
REGISTER(GameEventsListener)

}  // namespace run
