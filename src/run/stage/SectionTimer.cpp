/*
 * Runs a section's countdown as two game timers in turn, first the start delay and then the
 * countdown itself. The running flag goes up with the second, and an end is announced only if it
 * finds the flag up.
 */
#include "run/stage/SectionTimer.h"

#include "progress/stages/SectionLayoutSO.h"
#include "run/core/GameClock.h"
#include "run/core/GameEvents.h"

namespace run {

// Both references are kept, so the managers must outlive the timer.
SectionTimer::SectionTimer(IGameEventManager& gameEventManager, ISectionManager& sectionManager)
    : _gameEventManager(gameEventManager), _sectionManager(sectionManager) {
  _gameEventManager.RegisterListener(GameEventType::SectionStarted, this, &SectionTimer::OnSectionStarted);
  _gameEventManager.RegisterListener(GameEventType::SectionEnded, this, &SectionTimer::OnSectionEnded);
}

void SectionTimer::OnSectionStarted() {
  const SectionLayoutSO& section = _sectionManager.GetCurrentSectionData();
  if (!section.HasEndTimer()) return;
  _coroutineStart = GameClock::InvokeByGameTimer(this, section.EndTimerStartDelay(), [this] { InitTimer(); });
}

void SectionTimer::OnSectionEnded() {
  // Otherwise a section that ends within its start delay would have its countdown begin
  // afterwards.
  _coroutineStart.Cancel();
  EndTimer();
}

void SectionTimer::InitTimer() {
  _isRunning = true;
  // Even a countdown of no length is announced before its end.
  const float time = std::max(_sectionManager.GetCurrentSectionData().EndTimerTime(), Time::kFixedStep);
  _coroutineTimer = GameClock::InvokeByGameTimer(this, time, [this] { EndTimer(); });
  _gameEventManager.RaiseEvent(GameEventType::SectionTimerStarted);
}

void SectionTimer::EndTimer() {
  CancelRunningTimer();
  // The flag is down before the event goes out, so a listener that calls EndTimer again announces
  // nothing.
  if (std::exchange(_isRunning, false)) _gameEventManager.RaiseEvent(GameEventType::SectionTimerEnded);
}

}  // namespace run
