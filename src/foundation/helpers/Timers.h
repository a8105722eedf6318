#pragma once

#include "foundation/helpers/BetterTimer.h"
#include "foundation/helpers/GreetingSignal.h"

namespace foundation {

/// Adds up the time that its owner feeds it, while its own `TimeScale` is above 0.
class BetterTimer::BaseTimer : public Object {
 public:
  float TimeScale = 1;

  void Tick(float tickTime);
  void Tick() { Tick(DeltaTime()); }
  void FixedTick() { Tick(FixedDeltaTime()); }
  float GetTime() const { return _time; }
  /// Neither of these counts as a tick.
  void OverrideTime(float newTime) { _time = newTime; }
  void ResetTimer() { _time = 0; }

 protected:
  BaseTimer() = default;
  virtual void OnTick() {}

 private:
  float _time = 0;
};

class BetterTimer::Timer : public BaseTimer {
 public:
  GreetingSignal<float> OnChange{[this](const auto& listener) { listener(GetTime()); }};

 protected:
  void OnTick() override { OnChange(GetTime()); }
};

/// Raises `OnGoal` once for every goal that a tick passes, and carries the rest over. A goal of 0 is never reached.
class BetterTimer::GoalTimer final : public Timer {
 public:
  explicit GoalTimer(float goal) : _goal(goal) {}

  Signal<> OnGoal;

 private:
  void OnTick() override;

  float _goal;
};

}  // namespace foundation
