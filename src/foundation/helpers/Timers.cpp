/*
 * Adds up scaled time, then raises goals and reports the rest: reaching 2.5 with a goal of 1
 * raises it twice and leaves 0.5.
 */
#include "foundation/helpers/Timers.h"

namespace foundation {

void BetterTimer::BaseTimer::Tick(float tickTime) {
  if (TimeScale <= 0) return;
  _time += TimeScale * tickTime;
  OnTick();
}

void BetterTimer::GoalTimer::OnTick() {
  while (_goal > 0 && GetTime() >= _goal) {
    OnGoal();
    OverrideTime(GetTime() - _goal);
  }
  Timer::OnTick();
}

}  // namespace foundation
