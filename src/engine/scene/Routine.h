#pragma once

#include <cstdint>

#include "engine/scene/Scheduler.h"

#ifdef __EMSCRIPTEN__
#include <experimental/coroutine>
#else
#include <coroutine>
#endif

namespace engine {

#ifdef __EMSCRIPTEN__
namespace coroutines = std::experimental;
#else
namespace coroutines = std;
#endif

class Wait;

/// A function that waits with `co_await`, for a `Wait` or for another routine. It does nothing until it is started or
/// awaited. Write routines as methods that take their arguments by value: references and lambda captures dangle.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = coroutines::coroutine_handle<promise_type>;

  struct promise_type : Recycled {
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    coroutines::suspend_always initial_suspend() noexcept { return {}; }
    coroutines::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }

    Wait* wait = nullptr;
    Routine* inner = nullptr;
  };

  Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
  ~Routine();

  bool await_ready() const { return false; }
  void await_suspend(Handle outer) { outer.promise().inner = this; }
  void await_resume() const {}

  /// Goes on as far as its waits allow, and no further once `job` is over. Returns whether it has finished.
  bool Advance(Moment moment, const Job& job);

 private:
  explicit Routine(Handle handle) : _handle(handle) {}

  Handle _handle;
};

/// Runs the first step inside the call. The routine stops when its owner's object is deactivated, even by its own
/// hand, and does not begin on one that is inactive.
JobHandle StartRoutine(const Object* owner, Routine routine);
void StopRoutines(const Object* owner);

/// Something that a routine waits for. It is asked at one moment of each frame.
class Wait {
 public:
  explicit Wait(Moment moment) : _moment(moment) {}

  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle routine) { routine.promise().wait = this; }
  void await_resume() const {}

  bool IsOverAt(Moment moment) { return moment == _moment && IsOver(); }

 protected:
  ~Wait() = default;
  virtual bool IsOver() { return true; }

 private:
  Moment _moment;
};

struct NextFixedStep final : Wait {
  NextFixedStep() : Wait(Moment::FixedStep) {}
};

/// After this frame's late hooks. The frame's layout comes next, and takes in what was changed.
struct EndOfFrame final : Wait {
  EndOfFrame() : Wait(Moment::EndOfFrame) {}
};

/// Scaled time, and at least until the next frame.
class Seconds final : public Wait {
 public:
  explicit Seconds(float seconds);

 private:
  bool IsOver() override;
  double _end;
  std::int64_t _frame;
};

inline Seconds NextFrame() { return Seconds(0); }

class UnscaledSeconds final : public Wait {
 public:
  explicit UnscaledSeconds(float seconds);

 private:
  bool IsOver() override;
  double _end;
};

/// Does not wait at all if the condition holds already.
template <class Condition>
class Until final : public Wait {
 public:
  explicit Until(Condition condition, Moment moment = Moment::Frame) : Wait(moment), _condition(std::move(condition)) {}
  bool await_ready() { return _condition(); }

 private:
  bool IsOver() override { return _condition(); }
  Condition _condition;
};

}  // namespace engine
