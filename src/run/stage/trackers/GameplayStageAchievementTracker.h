#pragma once

#include "progress/stages/Stages.h"
#include "run/core/GameEvents.h"
#include "run/core/IUpgradeManager.h"
#include "run/core/Player.h"
#include "run/core/RunState.h"
#include "run/core/Screens.h"

namespace run {

/// Watches the selected stage's open milestones, each against its own goal, and marks those that were reached when the
/// run ends, won or lost. A stage past the authored ones has none.
class GameplayStageAchievementTracker final : public Object, public IRunMilestones {
 public:
  GameplayStageAchievementTracker(IGameEventManager& eventManager, IKillCounter& killCounter,
                                  IUpgradesCounter& upgradesCounter, IKillStreakCounter& killStreakCounter,
                                  IRewardsInventory& rewardsInventory, Container& container);

  const std::vector<int>& ReachedThisRun() const override { return _reached; }

 private:
  struct AchievementData {
    /// Its place among the stage's milestones.
    int Index;
    const StageData::StageMilestoneData* Milestone;
    /// The kill streaks that have grown to its `ValueX`.
    int StreaksAtGoal = 0;
  };

  void OnStreakGrown(int count);
  void OnGameEnd();
  bool IsReached(const AchievementData& achievement) const;
  bool AnyWeaponFires(int projectiles) const;
  bool OwnsWeapon(std::string_view weaponKey) const;
  void CompleteAchievement(int index);

  IKillCounter& _killCounter;
  IUpgradesCounter& _upgradesCounter;
  IRewardsInventory& _rewardsInventory;
  Lazy<IPlayerWeaponsManager> _playerWeaponsManager;
  std::vector<AchievementData> _achievementsData;
  std::vector<int> _reached;
  bool _isPlayerGotHit = false;
  int _superWeaponCounter = 0;
};

}  // namespace run
