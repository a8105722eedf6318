/*
 * Counts fixed steps into game time and runs delayed calls against it. The current clock and the
 * signals sit in separate runtime slots, so subscribing needs no clock. Ticks pass only once the
 * clock is started and while it is not paused.
 */
#include "run/core/GameClock.h"

namespace run {
namespace {

struct ClockSignals {
  Signal<> initialized, started, paused, resumed;
  Signal<float> updated;
};

ClockSignals& Signals() { return Runtime::Slot<ClockSignals>(); }

class GameTimeDelay final : public Job {
 public:
  // The end is fixed here: a delay of 2 made at game time 5 falls due at 7, however long a pause
  // lies between.
  GameTimeDelay(const Object* owner, GameClock& clock, float time, Callback<> action)
      : Job(owner), _clock(&clock), _end(GameClock::CurrentGameTime() + time), _action(std::move(action)) {}

  // A delay ends with its clock, since its end time means nothing on the clock of another scene.
  bool IsOver() const override { return Job::IsOver() || !_clock; }

 private:
  bool Step(Moment moment) override {
    if (moment != Moment::Frame || GameClock::CurrentGameTime() < _end) return true;
    // Cancelled before the action runs, so the job is already over for whatever the action does.
    Cancel();
    _action();
    return false;
  }

  Ref<GameClock> _clock;
  float _end;
  Callback<> _action;
};

}  // namespace

REGISTER(GameClock)

Signal<>& GameClock::Initialized() { return Signals().initialized; }
Signal<>& GameClock::Started() { return Signals().started; }
Signal<float>& GameClock::GameTimeUpdated() { return Signals().updated; }
Signal<>& GameClock::Paused() { return Signals().paused; }
Signal<>& GameClock::Resumed() { return Signals().resumed; }

void GameClock::OnCreate() {
  // Set before the signal, because a subscriber that asks for the time reads the current clock.
  Current() = this;
  Initialized()();
  Initialized().Clear();
}

void GameClock::OnStart() {
  if (_autoStart) Enable();
}

void GameClock::OnFixedStep() {
  if (_isStarted && !_isPaused) ReduceGameTimer();
}

void GameClock::ReduceGameTimer() {
  // Counted, not summed, so that a long run does not drift.
  _currentGameTime = static_cast<float>(++_ticks) * Time::kFixedStep;
  GameTimeUpdated()(_currentGameTime);
}

void GameClock::Enable() {
  // The exchange sets the flag before the signal goes out, so a second call, even from a
  // subscriber, raises nothing.
  if (Current() && !std::exchange(Instance()._isStarted, true)) Started()();
}

void GameClock::Pause() {
  if (!std::exchange(Instance()._isPaused, true)) Paused()();
}

void GameClock::Resume() {
  if (std::exchange(Instance()._isPaused, false)) Resumed()();
}

JobHandle GameClock::InvokeByGameTimer(const Object* owner, float time, Callback<> action) {
  if (time <= 0) {
    action();
    return {};
  }
  auto delay = std::make_unique<GameTimeDelay>(owner, Instance(), time, std::move(action));
  return JobHandle(&Runtime::Slot<Scheduler>().Add(std::move(delay)));
}

JobHandle GameClock::InvokeInThisLife(const Component* owner, float time, Callback<> action) {
  // The life is noted now and compared when the time is up: a call made in life 3 is dropped if
  // the object is in life 4 by then.
  return InvokeByGameTimer(owner, time, [owner, life = owner->Owner().Life(), action = std::move(action)] {
    if (owner->Owner().Life() == life) action();
  });
}

Routine GameClock::InvokeByGameTimerAsync(float time, Callback<> action) {
  const float end = CurrentGameTime() + time;
  co_await Until([end] { return CurrentGameTime() >= end; }, Moment::FixedStep);
  action();
}

}  // namespace run
