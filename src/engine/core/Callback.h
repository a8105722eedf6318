#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/Recycler.h"

namespace engine {

/// A function to be called later, kept in the recycler whatever it captures. It can be moved but not copied, and
/// calling an empty one does nothing.
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}
  template <class Function, class = std::enable_if_t<std::is_invocable_v<Function&, Args...>>>
  Callback(Function function) {
    if constexpr (std::is_same_v<Function, std::function<void(Args...)>>) {
      if (!function) return;
    }
    _body.reset(new Holder<Function>(std::move(function)));
  }

  void operator()(Args... args) const {
    if (_body) _body->Call(args...);
  }

 private:
  struct Body : Recycled {
    virtual ~Body() = default;
    virtual void Call(Args... args) = 0;
  };

  template <class Function>
  struct Holder final : Body {
    explicit Holder(Function&& function) : function(std::move(function)) {}
    void Call(Args... args) override { function(args...); }
    Function function;
  };

  std::unique_ptr<Body> _body;
};

}  // namespace engine
