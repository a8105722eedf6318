#pragma once

#include "run/Run.h"

namespace engine {
class Text;
}

namespace run {

class EnemiesLayoutSpawner;
class IExperienceManager;
class IGameEventManager;
class ILanesManager;
class IPlayerHealth;
class ITimeScaleController;

/// The testers' cheats for a run, and a panel with its distance and clocks. A scene has one: a second removes itself.
class GameplayDebugPopup final : public Component {
 public:
  /// Null unless a run is loaded.
  static GameplayDebugPopup* Instance() { return Runtime::Slot<Ref<GameplayDebugPopup>>().Get(); }

  void OpenStageDebug();
  /// The hero still loses hearts, but no longer dies.
  void EnterGodmode();
  void EnterFrenzy();
  void RefreshSuper();
  void LevelUp();
  void SpawnGate();
  void WinLevel();
  void LoseLevel();
  /// Doubles again at each call.
  void SetSpeedX2();
  void SetNormalSpeed();

 private:
  void OnCreate() override;
  void OnFixedStep() override;
  void ShowReadings();

  Ref<GameObject> _popup;
  Ref<EnemiesLayoutSpawner> _enemiesLayoutSpawner;
  Ref<Text> _txtZ;
  Ref<Text> _txtTime;
  Ref<Text> _txtGameTime;
  Injected<ITimeScaleController> _timeScaleController;
  Injected<IGameEventManager> _eventManager;
  Injected<IExperienceManager> _experienceManager;
  Injected<ILanesManager> _lanesManager;
  Lazy<IPlayerHealth> _playerHealth;

  REFLECT(GameplayDebugPopup, Component, _popup, _enemiesLayoutSpawner, _txtZ, _txtTime, _txtGameTime,
          _timeScaleController, _eventManager, _experienceManager, _lanesManager, _playerHealth)
};

}  // namespace run
