#pragma once

#include "run/core/RunState.h"

namespace run {

class IGameEventManager;

/// The countdown of the sections that have one. It never outlasts its section: one that is still running ends with it.
class SectionTimer final : public Object, public ISectionTimer {
 public:
  SectionTimer(IGameEventManager& gameEventManager, ISectionManager& sectionManager);

  bool IsRunning() const override { return _isRunning; }
  void EndTimer() override;
  /// Drops the pending end, and announces nothing.
  void CancelRunningTimer() { _coroutineTimer.Cancel(); }

 private:
  void OnSectionStarted();
  void OnSectionEnded();
  void InitTimer();

  IGameEventManager& _gameEventManager;
  ISectionManager& _sectionManager;
  JobHandle _coroutineStart;
  JobHandle _coroutineTimer;
  bool _isRunning = false;
};

}  // namespace run
