#pragma once

#include <functional>

#include "foundation/Foundation.h"

namespace foundation {

/// A signal that tells each new subscriber how things stand, so a display needs no separate first refresh.
template <class... Args>
class GreetingSignal : public Signal<Args...> {
 public:
  using Listener = std::function<void(Args...)>;

  /// `greet` calls the listener that it is given with the present state.
  explicit GreetingSignal(std::function<void(const Listener&)> greet) : _greet(std::move(greet)) {}

  template <class Owner, class Handler>
  void Subscribe(Owner* owner, Handler handler) {
    Signal<Args...>::Subscribe(owner, handler);
    _greet([&](Args... args) { Signal<Args...>::Invoke(owner, handler, args...); });
  }

 private:
  std::function<void(const Listener&)> _greet;
};

}  // namespace foundation
