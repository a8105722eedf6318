/*
 * Wires up the services of a run for the dependency container. Some are objects that the installer
 * already refers to through its `Ref` fields, and are bound as they stand; others are classes that
 * the container makes itself, on demand or eagerly. Users ask for an interface and so need not
 * know which class, or which kind of binding, is behind it. `Install` does all the binding, and
 * the `REFLECT` list at the end names the fields that it relies on.
 */
#include "app/App.h"
#include "run/core/FingerInputDetector.h"
#include "run/core/GameEventManager.h"
#include "run/core/ObjectPools.h"
#include "run/core/Player.h"
#include "run/effects/SoundManager.h"
#include "run/hero/PlayerMovementTarget.h"
#include "run/hero/PlayerSpawner.h"
#include "run/hud/KillStreakDisplay.h"
#include "run/hud/UIParticlesManager.h"
#include "run/screens/GameEndScreen.h"
#include "run/screens/GameScreensManager.h"
#include "run/screens/RandomUpgradesScreen.h"
#include "run/screens/ReviveScreen.h"
#include "run/stage/GameSettingsManager.h"
#include "run/stage/GameplayManager.h"
#include "run/stage/Lanes.h"
#include "run/stage/PlayerDpsManager.h"
#include "run/stage/PoolManagers.h"
#include "run/stage/PostBossMinigameManager.h"
#include "run/stage/SectionTimer.h"
#include "run/stage/TimeScaleController.h"
#include "run/stage/trackers/GameplayQuestTracker.h"
#include "run/stage/trackers/GameplayStageAchievementTracker.h"
#include "run/upgrades/UpgradeServices.h"

namespace app {

using namespace run;

/// Joins a run together: binds each service to the interfaces by which the others know it. The eager ones are made in
/// this order, so the bus comes before those that listen to it.
class GameSceneInstaller final : public Installer {
 public:
  // Every `Ref` is followed here without a check, so all of them have to be set before this runs.
  void Install(Container& container) override {
    container.BindSingle<GameplayProperties>();
    container.Bind<IDpsManager>(*_playerDpsManager);
    // Bound under its own class as well as its interface, so it can be asked for by either. The
    // other eager bindings with an interface follow the same pattern.
    container.BindEager<GameEventManager, IGameEventManager>();
    // One object answers for all four interfaces, so settings, upgrades and weapons come from the
    // same place whichever of them a service asks for.
    container.Bind<ISettingsManager, IUpgradeDatabase, IUpgradesSettingsHolder, IWeaponDatabase>(*_settingsManager);

    container.BindSingle<GamePoolManager, IObjectPoolManager>();
    container.Bind<IStackPool>(*_stackPool);
    container.Bind<IEnemyPool>(*_enemyPool);
    container.Bind<IPickablePool>(*_pickablePool);
    container.Bind<IFillerPool>(*_fillerPool);
    // Binds further services into the same container. The call sits ahead of the trackers, the
    // timer and the screens, so anything eager that it adds is made before those.
    BindUpgradeServices(container);

    container.Bind<IKillStreakCounter>(*_killStreakDisplay);
    container.Bind<ICoinParticlesManager>(*_coinParticlesManager);
    container.Bind<IXpParticlesManager>(*_xpParticlesManager);

    container.Bind<ISoundManager>(*_soundManager);
    container.Bind<IInputDetector>(*_inputDetector);
    container.Bind<ILanesManager>(*_lanesManager);
    container.Bind<IPlayerMovementTarget>(*_playerMovementTarget);
    container.Bind<IPlayerSpawner>(*_playerSpawner);

    // The eager services below are made even if nobody asks for them, which matters here: this
    // tracker is bound to no interface, so a user that knows only interfaces would never bring it
    // into being.
    container.BindEager<GameplayQuestTracker>();
    container.BindEager<GameplayStageAchievementTracker, IRunMilestones>();
    container.Bind<IPostBossMinigameManager>(*_postBossMinigameManager);
    // Player states, sections, kills and rewards are all kept by this one object. Splitting one of
    // them off means moving its interface to a new binding, while the users stay as they are.
    container.Bind<IPlayerStates, ISectionManager, IKillCounter, IRewardsInventory>(*_gameplayManager);
    container.BindEager<SectionTimer, ISectionTimer>();
    container.BindSingle<BossContainer>();
    container.Bind<ITimeScaleController>(*_timeScaleController);

    // The last eager binding, so the screens' manager is made after the bus, the trackers and the
    // section timer. The screens below are existing objects, and their place after it does not
    // matter to that order.
    container.BindEager<GameScreensManager, IScreenManager>();
    container.Bind<IRandomUpgradesScreen>(*_randomUpgradesScreen);
    container.Bind<IReviveScreen>(*_reviveScreen);
    container.Bind<IWinScreen>(*_winScreen);
    container.Bind<ILoseScreen>(*_loseScreen);
  }

 private:
  // A new service of this kind needs three things: a field here, its name in `REFLECT`, and a
  // `Bind` in `Install`.
  Ref<GameSettingsManager> _settingsManager;
  Ref<PlayerDpsManager> _playerDpsManager;

  Ref<StackPoolManager> _stackPool;
  Ref<EnemiesPoolManager> _enemyPool;
  Ref<PickablesPoolManager> _pickablePool;
  Ref<FillerPoolManager> _fillerPool;

  Ref<KillStreakDisplay> _killStreakDisplay;
  Ref<CoinParticlesManager> _coinParticlesManager;
  Ref<XpParticlesManager> _xpParticlesManager;

  Ref<RandomUpgradesScreen> _randomUpgradesScreen;
  Ref<ReviveScreen> _reviveScreen;
  Ref<WinScreen> _winScreen;
  Ref<LoseScreen> _loseScreen;

  Ref<SoundManager> _soundManager;
  Ref<FingerInputDetector> _inputDetector;
  Ref<LanesManager> _lanesManager;
  Ref<PlayerMovementTarget> _playerMovementTarget;
  Ref<PlayerSpawner> _playerSpawner;

  Ref<PostBossMinigameManager> _postBossMinigameManager;
  Ref<GameplayManager> _gameplayManager;
  Ref<TimeScaleController> _timeScaleController;

  REFLECT(GameSceneInstaller, Installer, _settingsManager, _playerDpsManager, _stackPool, _enemyPool, _pickablePool,
          _fillerPool, _killStreakDisplay, _coinParticlesManager, _xpParticlesManager, _randomUpgradesScreen,
          _reviveScreen, _winScreen, _loseScreen, _soundManager, _inputDetector, _lanesManager, _playerMovementTarget,
          _playerSpawner, _postBossMinigameManager, _gameplayManager, _timeScaleController)
};

REGISTER(GameSceneInstaller)

}  // namespace app
