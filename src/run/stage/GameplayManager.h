/*
 * Holds a run's progress and gains and offers them to other objects through four interfaces.
 * Others read the section, progress and totals here and add kills and rewards, while the walk
 * through the sections is private and moved by events and timers. How far a section has come is
 * measured by lane distance, not by a clock. The marks for the finished run, the used revive and
 * the ended sections only move forward, which is how repeated events are ignored.
 */
#pragma once

#include "progress/stages/LevelLayoutSO.h"
#include "run/core/RunState.h"

namespace run {

class IGameEventManager;
class IInputDetector;
class ILoseScreen;
class IReviveScreen;
class IScreenManager;
class ISettingsManager;
class IWinScreen;

/// The state of one run: it waits for the first touch, walks the sections, offers one revive and decides the result.
/// Each section ends once, and the run is won or lost once.
class GameplayManager final : public Component,
                              public ISectionManager,
                              public IKillCounter,
                              public IRewardsInventory,
                              public IPlayerStates {
 public:
  int CurrentSection() const override { return _currentSection; }
  // The normal lane's distance at the section's start, not a time in seconds.
  float SectionStartTime() const override { return _sectionStartTime; }
  float StageDuration() const override { return _stageDuration; }
  const SectionLayoutSO& GetCurrentSectionData() const override;
  float GetCurrentProgression() const override;
  float GetCurrentSectionProgression() const override;
  // True on the last section whether or not it has a boss, and also when there are no sections, as
  // 0 >= -1.
  bool IsLastBossSection() const override { return _currentSection >= Count(_sections) - 1; }

  void IncreaseKillCounter() override { ++_kills; }
  void IncreaseEnemiesCounter() override { ++_enemiesCounter; }
  float GetKillPercent() const override;

  void AddMoney(int amount) override;
  void AddSkillTree(int amount) override { _gainedSkillTree = SaturatingAdd(_gainedSkillTree, amount); }
  void AddHeroShards(int amount) override { _gainedHeroShards = SaturatingAdd(_gainedHeroShards, amount); }
  void AddCards(WeaponType weaponType, int amount) override;
  int GetGainedMoney() const override { return _gainedMoney; }
  int GetGainedSkillTree() const override { return _gainedSkillTree; }
  int GetGainedHeroShards() const override { return _gainedHeroShards; }
  const OrderedMap<WeaponType, int>& GetGainedCards() const override { return _gainedCards; }
  // Raised by AddMoney alone; the other gains change without a signal.
  Signal<>& OnMoneyChanged() override { return _onMoneyChanged; }

  bool IsStarRushActivated() const override { return _isStarRushActivated; }
  int CurrentKills() const override { return _kills; }

 private:
  void OnCreate() override;
  void OnStart() override;
  void StartStage();

  float SectionDistance() const;
  void OnSectionCondition(SectionEndCondition condition);
  // Takes the index the call was scheduled for and ignores a section that has already ended.
  void EndSection(int section);
  void OnStackRushEnded();
  void ContinueAfterStackRush(int section);

  void OnFrenzyStart();
  void OnStarRushStart();
  void EndStarRush();

  void OnPlayerDown();
  void DecideLoss();
  void WinGame();
  /// False once the run has ended, and during the bonus phase.
  bool TryEndRun(bool isWon);
  void GiveRewards(float ratio);

  /// In game seconds, but for the last, which passes while the clock stands still.
  float _delayEndGame = 1;
  float _durationFrenzy = 10;
  float _durationStarRush = 10;
  float _delayStackRushContinueOnEnd = 1;

  Injected<ISettingsManager> _settingsManager;
  Injected<IGameEventManager> _eventManager;
  Injected<IInputDetector> _inputDetector;
  Injected<IPostBossMinigameManager> _postBossMinigameManager;
  Injected<ILanesManager> _laneManager;
  Injected<IScreenManager> _screenManager;
  Injected<IWinScreen> _winScreen;
  Injected<ILoseScreen> _loseScreen;
  Injected<IReviveScreen> _reviveScreen;

  // Borrowed pointers, free of null after OnCreate and not changed afterwards, so an index keeps
  // its meaning.
  std::vector<const SectionLayoutSO*> _sections;
  /// Answers for the current section of a stage that has none.
  SectionLayoutSO _noSection;
  // Stops at the last section, so it is in range whenever there are sections.
  int _currentSection = 0;
  // One above the highest section ended: after section 0 it is 1. It runs ahead of _currentSection
  // once the last section has ended.
  int _endedSections = 0;
  float _stageDuration = 0;
  float _sectionStartTime = 0;
  // Sum of the full durations of completed sections that display progress, even of those that
  // ended early.
  float _completedSectionsElapsedTime = 0;
  bool _isFinished = false;
  bool _reviveScreenUsed = false;
  bool _isStarRushActivated = false;
  JobHandle _coroutineFrenzyEnd;
  JobHandle _coroutineStarRush;

  int _kills = 0;
  int _enemiesCounter = 0;
  int _gainedMoney = 0;
  int _gainedSkillTree = 0;
  int _gainedHeroShards = 0;
  OrderedMap<WeaponType, int> _gainedCards;
  Signal<> _onMoneyChanged;

  REFLECT(GameplayManager, Component, _delayEndGame, _durationFrenzy, _durationStarRush, _delayStackRushContinueOnEnd,
          _settingsManager, _eventManager, _inputDetector, _postBossMinigameManager, _laneManager, _screenManager,
          _winScreen, _loseScreen, _reviveScreen)
};

}  // namespace run
