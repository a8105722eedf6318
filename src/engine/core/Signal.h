#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

/// The part of `Signal` that does not depend on its arguments.
class SignalBase {
 public:
  /// Removes every handler of this owner.
  void Unsubscribe(const Object* owner) { Remove(owner, nullptr); }
  /// Removes one subscription of this method, the latest if there are several.
  template <class Method>
  void Unsubscribe(const Object* owner, Method method) {
    const Key key = KeyOf(method);
    Remove(owner, &key);
  }
  void Clear();
  bool HasSubscribers() const;

 protected:
  using Key = std::array<char, 2 * sizeof(void*)>;

  struct Slot : Recycled {
    virtual ~Slot() = default;
    Lifeline owner;
    Key key{};
    std::uint64_t removedAt = 0;
  };

  /// One raise in progress. It sees the handlers as they were when it began.
  class Dispatch {
   public:
    explicit Dispatch(SignalBase& signal);
    Dispatch(const Dispatch&) = delete;
    ~Dispatch();
    Slot* Next();

   private:
    SignalBase& _signal;
    std::size_t _next = 0;
    std::size_t _end;
    std::uint64_t _removalsAtStart;
  };

  template <class Handler>
  static Key KeyOf(const Handler& handler) {
    Key key{};
    if constexpr (std::is_member_function_pointer_v<Handler>) std::memcpy(key.data(), &handler, sizeof handler);
    return key;
  }

  void Add(const Object* owner, const Key& key, Slot* slot);
  bool IsEmpty() const { return _slots.empty(); }

 private:
  void Remove(const Object* owner, const Key* key);
  void Compact();

  RecycledVector<std::unique_ptr<Slot>> _slots;
  std::uint64_t _removals = 0;
  int _depth = 0;
  bool _hasDeadSlots = false;
};

/// A list of handlers, called in the order in which they joined. Every handler names its owner and dies with it.
/// Handlers may join, leave and raise from inside a raise: those who join are first called by the next one, and those
/// who leave are still called by this one.
template <class... Args>
class Signal : public SignalBase {
 public:
  /// `handler` is a method of the owner or any callable. It takes the signal's arguments, or none.
  template <class Owner, class Handler>
  void Subscribe(Owner* owner, Handler handler) {
    const Key key = KeyOf(handler);
    Add(owner, key, new Bound<Owner, Handler>(owner, std::move(handler)));
  }

  void operator()(Args... args) {
    if (IsEmpty()) return;
    Dispatch dispatch(*this);
    while (Slot* slot = dispatch.Next()) static_cast<Callable*>(slot)->Call(args...);
  }

 protected:
  template <class Owner, class Handler>
  static void Invoke(Owner* owner, Handler& handler, Args... args) {
    if constexpr (std::is_member_function_pointer_v<Handler>) {
      if constexpr (requires { (owner->*handler)(args...); }) {
        (owner->*handler)(args...);
      } else {
        (owner->*handler)();
      }
    } else if constexpr (requires { handler(args...); }) {
      handler(args...);
    } else {
      handler();
    }
  }

 private:
  struct Callable : Slot {
    virtual void Call(Args... args) = 0;
  };

  template <class Owner, class Handler>
  struct Bound final : Callable {
    Bound(Owner* target, Handler&& handler) : target(target), handler(std::move(handler)) {}
    void Call(Args... args) override { Invoke(target, handler, args...); }
    Owner* target;
    Handler handler;
  };
};

/// A value that tells its subscribers of every change, and a new subscriber of its present state.
template <class T>
class Reactive : private Signal<const T&> {
  using Changed = Signal<const T&>;

 public:
  Reactive() = default;
  explicit Reactive(T value) : _value(std::move(value)) {}

  const T& Value() const { return _value; }
  void SetValue(T value) {
    if (value == _value) return;
    _value = value;
    (*this)(value);
  }

  template <class Owner, class Handler>
  void Subscribe(Owner* owner, Handler handler) {
    Changed::Subscribe(owner, handler);
    Changed::Invoke(owner, handler, T(_value));
  }
  using Changed::Unsubscribe;

 private:
  T _value{};
};

}  // namespace engine
