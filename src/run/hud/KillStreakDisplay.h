#pragma once

#include <deque>

#include "run/core/GameClockListener.h"
#include "run/core/Screens.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace run {

class GameplayProperties;
class IGameEventManager;
class IRewardsInventory;
class ISettingsManager;

struct KillStreaMilestone {
  /// The streak that pays; three at least.
  int Amount = 0;
  float StageMoneyRewardRatio = 0;

  REFLECT_RECORD(KillStreaMilestone, Amount, StageMoneyRewardRatio)
};

/// Counts kills that follow one another closely, and pays coins at its milestones. Time in the air does not count
/// against a streak, and a reward that has been announced is always paid before the run's gains are read.
class KillStreakDisplay final : public GameClockListener, public IKillStreakCounter {
 public:
  Event<> Started;
  Event<> Increased;
  Event<> Ended;

  Signal<int>& CounterIncreased() override { return _counterIncreased; }

 private:
  void OnStart() override;
  bool ToRegisterListenerOnStart() const override { return false; }
  void OnGameTimeUpdated(float currentTime) override;
  void OnEnemyKilled();
  void CheckMilestones();
  void PayOldestReward();
  void PayAllRewards();

  float _cooldownDuration = 2;
  std::vector<KillStreaMilestone> _milestones;
  Ref<GameObject> _parent;
  Ref<Slider> _slider;
  Ref<Text> _txtValue;
  Ref<GameObject> _originCoinParticle;
  Ref<GameObject> _parentRewardIndication;
  Ref<Text> _txtRewardTitle;
  Ref<Text> _txtRewardValue;
  float _delayPlayParticle = 1;
  Injected<ISettingsManager> _settingsManager;
  Injected<IGameEventManager> _gameEventManager;
  Injected<GameplayProperties> _gameplayProperties;
  Injected<IRewardsInventory> _rewardsInventory;
  Injected<ICoinParticlesManager> _coinParticlesManager;

  float _lastKillTime = 0;
  int _counter = 0;
  std::deque<int> _queueReward;
  float _pauseTime = 0;
  Signal<int> _counterIncreased;

  REFLECT(KillStreakDisplay, GameClockListener, Started, Increased, Ended, _cooldownDuration, _milestones, _parent,
          _slider, _txtValue, _originCoinParticle, _parentRewardIndication, _txtRewardTitle, _txtRewardValue,
          _delayPlayParticle, _settingsManager, _gameEventManager, _gameplayProperties, _rewardsInventory,
          _coinParticlesManager)
};

}  // namespace run
