#pragma once

#include "run/Run.h"

namespace run {

/// The run's own time: it advances by whole fixed steps, and not at all while paused. Whatever must stop under a popup
/// is ticked by it or waits on it. The static operations act on the clock of the loaded game scene, and throw without
/// one; the signals outlive the scene.
class GameClock final : public Component {
 public:
  static float CurrentGameTime() { return Instance()._currentGameTime; }
  static bool IsPaused() { return Instance()._isPaused; }
  static bool IsInitialized() { return Current() != nullptr; }

  /// Starts the clock, if there is one and it has not started.
  static void Enable();
  /// Not counted: one `Resume` ends any number of pauses.
  static void Pause();
  static void Resume();

  /// Calls `action` in the first frame after that much game time, also if the owner's object is inactive by then. With
  /// no time to wait, it is called inside this call.
  static JobHandle InvokeByGameTimer(const Object* owner, float time, Callback<> action);
  /// The same, but dropped if the owner's object has been switched off meanwhile: for pooled objects, whose next life
  /// must not inherit it.
  static JobHandle InvokeInThisLife(const Component* owner, float time, Callback<> action);
  static void CancelInvoke(const JobHandle& handle) { handle.Cancel(); }
  /// The delay as a routine, which goes on in a fixed step. Stopping the routine cancels it. `action` may be empty.
  static Routine InvokeByGameTimerAsync(float time, Callback<> action = {});

  /// Raised once: its subscribers are then dropped.
  static Signal<>& Initialized();
  static Signal<>& Started();
  /// Every tick, with the new game time.
  static Signal<float>& GameTimeUpdated();
  static Signal<>& Paused();
  static Signal<>& Resumed();

 private:
  static Ref<GameClock>& Current() { return Runtime::Slot<Ref<GameClock>>(); }
  static GameClock& Instance() { return *Current(); }

  void OnCreate() override;
  void OnStart() override;
  void OnFixedStep() override;
  /// One tick.
  void ReduceGameTimer();

  bool _autoStart = true;

  bool _isStarted = false;
  bool _isPaused = false;
  int _ticks = 0;
  float _currentGameTime = 0;

  REFLECT(GameClock, Component, _autoStart)
};

}  // namespace run
