#pragma once

#include <memory>
#include <tuple>
#include <typeinfo>
#include <vector>

#include "engine/core/Signal.h"

namespace engine {

/// One call that content has bound to an event.
struct BoundCall {
  Lifeline target;
  void (*invoke)(Object& target, const void* argument);
  /// Null when the method takes nothing, or takes what the event carries.
  std::shared_ptr<const void> argument;
};

/// A signal that content can bind calls to. They run first, in the order listed, then the subscribers.
template <class... Args>
class Event : public Signal<Args...> {
 public:
  void operator()(Args... args) {
    const void* carried[] = {&args..., nullptr};
    for (const BoundCall& call : calls) {
      if (Object* target = call.target.Get()) call.invoke(*target, call.argument ? call.argument.get() : carried[0]);
    }
    Signal<Args...>::operator()(args...);
  }

  /// The type of the first argument, which a bound method may take.
  static const std::type_info& Carried() {
    return typeid(std::tuple_element_t<0, std::tuple<Args..., std::nullptr_t>>);
  }

  std::vector<BoundCall> calls;
};

}  // namespace engine
