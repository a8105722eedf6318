#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

#include "engine/core/Recycler.h"

namespace engine {

class Object;

/// Tells whether an object still exists. It never keeps the object alive.
class Lifeline {
 public:
  Lifeline() = default;
  explicit Lifeline(const Object* object);
  Lifeline(const Lifeline& other) : _token(other._token) {
    if (_token) ++_token->holders;
  }
  Lifeline(Lifeline&& other) noexcept : _token(std::exchange(other._token, nullptr)) {}
  Lifeline& operator=(Lifeline other) noexcept {
    std::swap(_token, other._token);
    return *this;
  }
  ~Lifeline();

  /// The object, or null once it is gone.
  Object* Get() const { return _token ? _token->object : nullptr; }

 private:
  friend class Object;
  struct Token : Recycled {
    Object* object;
    int holders;
  };
  Token* _token = nullptr;
};

/// Base of whatever can be pointed at across frames or can own a subscription, delay, routine or tween.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

 private:
  friend class Lifeline;
  mutable Lifeline _life;
};

[[noreturn]] void ThrowEmptyReference();

/// A pointer that reads as null once its target is gone. `T` is an `Object` or an interface that one implements.
/// Following an empty reference throws, which ends the current hook and not the game.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : _target(target), _life(AsObject(target)) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const { return _life.Get() ? _target : nullptr; }
  operator T*() const { return Get(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!_life.Get()) ThrowEmptyReference();
    return *_target;
  }

  /// The whole object behind an interface.
  Object* Whole() const { return _life.Get(); }

 private:
  static const Object* AsObject(T* target) {
    if constexpr (std::is_base_of_v<Object, T>) {
      return target;
    } else {
      return dynamic_cast<const Object*>(target);
    }
  }

  T* _target = nullptr;
  Lifeline _life;
};

/// Wraps a callback that is handed to the outside, so that it does nothing once its owner is gone.
template <class Callback>
auto Owned(const Object* owner, Callback callback) {
  return [life = Lifeline(owner), callback = std::move(callback)](auto&&... args) mutable {
    if (life.Get()) callback(std::forward<decltype(args)>(args)...);
  };
}

}  // namespace engine
