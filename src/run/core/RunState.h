#pragma once

#include "progress/weapons/WeaponType.h"
#include "run/Run.h"

namespace progress {
class SectionLayoutSO;
}

/// Where the run stands, and what it has earned. Times and durations of sections are distances.
namespace run {

class ISectionManager {
 public:
  virtual ~ISectionManager() = default;
  /// From 0. It moves on between `SectionEnded` and `SectionStarted`.
  virtual int CurrentSection() const = 0;
  virtual float SectionStartTime() const = 0;
  virtual float StageDuration() const = 0;
  virtual const SectionLayoutSO& GetCurrentSectionData() const = 0;
  /// Of the whole stage, from 0 to 1.
  virtual float GetCurrentProgression() const = 0;
  /// Passes 1 when a section outlasts its duration.
  virtual float GetCurrentSectionProgression() const = 0;
  virtual bool IsLastBossSection() const = 0;
};

class IKillCounter {
 public:
  virtual ~IKillCounter() = default;
  virtual void IncreaseKillCounter() = 0;
  virtual void IncreaseEnemiesCounter() = 0;
  /// Kills as a share of the enemies counted; 0 before the first.
  virtual float GetKillPercent() const = 0;
};

/// What the run has gained. Nothing reaches the save before the end screen grants it.
class IRewardsInventory {
 public:
  virtual ~IRewardsInventory() = default;
  virtual void AddMoney(int amount) = 0;
  virtual void AddSkillTree(int amount) = 0;
  virtual void AddHeroShards(int amount) = 0;
  virtual void AddCards(WeaponType weaponType, int amount) = 0;
  virtual int GetGainedMoney() const = 0;
  virtual int GetGainedSkillTree() const = 0;
  virtual int GetGainedHeroShards() const = 0;
  virtual const OrderedMap<WeaponType, int>& GetGainedCards() const = 0;
  virtual Signal<>& OnMoneyChanged() = 0;
};

/// The selected stage's milestones, by place, that this run reached. It is filled as the run ends.
class IRunMilestones {
 public:
  virtual ~IRunMilestones() = default;
  virtual const std::vector<int>& ReachedThisRun() const = 0;
};

class IPlayerStates {
 public:
  virtual ~IPlayerStates() = default;
  virtual bool IsStarRushActivated() const = 0;
  virtual int CurrentKills() const = 0;
};

/// The countdown of a timed section.
class ISectionTimer {
 public:
  virtual ~ISectionTimer() = default;
  virtual bool IsRunning() const = 0;
  /// Ends a running countdown early.
  virtual void EndTimer() = 0;
};

/// The bonus phase after the last boss, during which the run can be neither won nor lost.
class IPostBossMinigameManager {
 public:
  virtual ~IPostBossMinigameManager() = default;
  virtual bool IsActive() const = 0;
};

/// Whatever hangs under a moving lane is carried towards the hero.
class ILanesManager {
 public:
  virtual ~ILanesManager() = default;
  virtual GameObject& LaneNormal() const = 0;
  virtual GameObject& LaneFast() const = 0;
  virtual GameObject& LaneStatic() const = 0;
  /// How far the normal lane has moved: the run's one measure of progress.
  virtual float GetCurrentDistance() const = 0;
};

/// Owns the engine's time scale during a run.
class ITimeScaleController {
 public:
  virtual ~ITimeScaleController() = default;
  virtual Reactive<bool>& IsBoostActive() = 0;
  /// The boosted speed while the boost is on, else the normal one.
  virtual void ReturnToGameSpeed() = 0;
  virtual void DoubleSpeed() = 0;
  /// Does nothing unless the boost is owned.
  virtual void ToggleBoost() = 0;
  /// The normal speed, leaving the boost as it is.
  virtual void ResetSpeed() = 0;
};

}  // namespace run
