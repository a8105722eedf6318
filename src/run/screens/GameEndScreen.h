#pragma once

#include "run/core/RunState.h"
#include "run/core/Screens.h"
#include "run/screens/RemoteConfigs.h"

namespace engine {
class Text;
}

namespace run {

class CardRewardDisplay;
class RewardCounter;

/// "1.5x", "2x": cut, not rounded, to one decimal.
std::string FormatMultiply(float multiplier);

/// Shows what the run earned, then credits it, reports the run and returns to the menu. That happens once, whichever
/// button or video gets there first. Weapon cards are never multiplied. From the start, the run is owed in the save, so
/// a game that stops on this screen credits it at the next start, multiplied only if the video was watched to the end.
class GameEndScreen : public Component, public virtual IGameEndScreen {
 public:
  void StartShow() override;
  virtual void Continue() { Leave(1); }
  void WatchRv();
  void OnRvFinished(bool isSucceed);

 protected:
  virtual bool IsWon() const = 0;
  /// The placement of the multiplying video.
  virtual const char* REWARDED_TYPE() const = 0;
  virtual void UpdateDisplay();
  float CompletionRate() const { return _completionRate; }

 private:
  void CreateCardDisplays();
  void OweRun();
  void Show();
  Routine ShowCards();
  void Leave(float multiplier);
  bool AreInterstitialsDue();
  void AfterInterstitial(std::function<void()> action);

  float _delayShow = 1;
  /// The counters, the container and the button are optional.
  Ref<RewardCounter> _rewardCurrency;
  Ref<RewardCounter> _rewardGems;
  Ref<RewardCounter> _rewardHeroShards;
  Ref<RewardCounter> _displayKillCounter;
  Ref<GameObject> _parentCards;
  /// Gives up its room when no cards were gained.
  Ref<GameObject> _cardsArea;
  Template<CardRewardDisplay> _prefabCardDisplay;
  float _delayShowCards = 0.3f;
  float _delayBetweenCards = 0.1f;
  Ref<GameObject> _buttonMultiply;
  Ref<Text> _txtRewardMultiplier;
  Injected<IKillCounter> _killCounter;
  Injected<IRunMilestones> _runMilestones;
  Injected<IRewardsInventory> _rewardsInventory;
  Injected<ISectionManager> _sectionManager;

  int _gainedCurrency = 0;
  std::vector<Ref<CardRewardDisplay>> _cardDisplays;
  float _completionRate = 0;
  bool _isLeaving = false;
  RemoteConfig<FSInEndScreenConfig> _fsInEndScreenConfig;
  RemoteConfig<FSInStageConfig> _fsInStageConfig;
  RemoteConfig<EndScreenRewardMultiplierConfig> _endScreenRewardMultiplier;

  REFLECT(GameEndScreen, Component, _delayShow, _rewardCurrency, _rewardGems, _rewardHeroShards, _displayKillCounter,
          _parentCards, _cardsArea, _prefabCardDisplay, _delayShowCards, _delayBetweenCards, _buttonMultiply,
          _txtRewardMultiplier, _killCounter, _runMilestones, _rewardsInventory, _sectionManager, Continue, WatchRv)
};

class WinScreen final : public GameEndScreen, public IWinScreen {
  bool IsWon() const override { return true; }
  const char* REWARDED_TYPE() const override { return "win_screen_multi"; }

  REFLECT(WinScreen, GameEndScreen)
};

class LoseScreen final : public GameEndScreen, public ILoseScreen {
  bool IsWon() const override { return false; }
  const char* REWARDED_TYPE() const override { return "lose_screen_multi"; }
  void UpdateDisplay() override;

  Ref<Text> _txtReached;

  REFLECT(LoseScreen, GameEndScreen, _txtReached)
};

}  // namespace run
