#pragma once

#include <functional>

#include "run/Run.h"
#include "run/core/GameEventType.h"

namespace run {

/// A listener on the bus. It dies with its owner. Two are equal when they call the same method of the same object; a
/// lambda equals nothing.
class GameEventCallback {
 public:
  template <class Owner, class Handler>
  GameEventCallback(Owner* owner, Handler handler) : _owner(owner) {
    if constexpr (std::is_member_function_pointer_v<Handler>) {
      _method.emplace();
      std::memcpy(_method->data(), &handler, sizeof handler);
      _call = [owner, handler] { (owner->*handler)(); };
    } else {
      _call = std::move(handler);
    }
  }

  bool IsAlive() const { return _owner.Get() != nullptr; }
  void operator()() const { _call(); }
  bool operator==(const GameEventCallback& other) const {
    return _method && _method == other._method && _owner.Get() == other._owner.Get();
  }

 private:
  Lifeline _owner;
  std::optional<std::array<char, 2 * sizeof(void*)>> _method;
  std::function<void()> _call;
};

/// The run's bus. Events carry nothing, and reach their listeners at once, last registered first. One who joins during
/// a raise is not called by it, nor is one who has left.
class IGameEventManager {
 public:
  virtual ~IGameEventManager() = default;
  virtual void RaiseEvent(GameEventType eventType) = 0;

  /// `handler` is a method of the owner, which is held once however often it is registered, or any callable.
  template <class Owner, class Handler>
  void RegisterListener(GameEventType eventType, Owner* owner, Handler handler) {
    Register(eventType, {owner, std::move(handler)});
  }
  template <class Owner, class Method>
  void UnregisterListener(GameEventType eventType, Owner* owner, Method method) {
    Unregister(eventType, {owner, method});
  }

 private:
  virtual void Register(GameEventType eventType, GameEventCallback listener) = 0;
  virtual void Unregister(GameEventType eventType, const GameEventCallback& listener) = 0;
};

}  // namespace run
