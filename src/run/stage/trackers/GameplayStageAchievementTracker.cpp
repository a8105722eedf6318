/*
 * Gathers evidence during a run and judges it when the stage ends. The constructor lists the
 * selected stage's milestones that are still open, and subscribes to nothing if there are none.
 * Damage, super weapon attacks and growing streaks then update a flag and counters, while kills,
 * upgrades, coins and weapons are read from their owners at the end. `OnGameEnd` puts each entry
 * to `IsReached` and hands the index of each success to `CompleteAchievement`, which saves it,
 * adds it to what `ReachedThisRun` returns and reports it.
 */
#include "run/stage/trackers/GameplayStageAchievementTracker.h"

#include "foundation/publisher/Marlinth.h"
#include "progress/gamedata/GameData.h"
#include "run/core/Weapon.h"

namespace run {

GameplayStageAchievementTracker::GameplayStageAchievementTracker(
    IGameEventManager& eventManager, IKillCounter& killCounter, IUpgradesCounter& upgradesCounter,
    IKillStreakCounter& killStreakCounter, IRewardsInventory& rewardsInventory, Container& container)
    : _killCounter(killCounter),
      _upgradesCounter(upgradesCounter),
      _rewardsInventory(rewardsInventory),
      _playerWeaponsManager(container) {
  const int selected = GameData::Stage_Selected();
  const StageData* stage = ListedStage(selected);
  for (int i = 0; stage && i < Count(stage->Milestones); ++i) {
    // Each entry points into the stage's own milestones, so these have to stay in place for as
    // long as the tracker listens.
    if (!GameData::IsStageAchievementDone(selected, i)) _achievementsData.push_back({i, &stage->Milestones[i]});
  }
  if (_achievementsData.empty()) return;

  eventManager.RegisterListener(GameEventType::PlayerTakenDamage, this, [this] { _isPlayerGotHit = true; });
  eventManager.RegisterListener(GameEventType::SuperWeaponAttackStarted, this, [this] { ++_superWeaponCounter; });
  eventManager.RegisterListener(GameEventType::StageEnded, this, &GameplayStageAchievementTracker::OnGameEnd);
  killStreakCounter.CounterIncreased().Subscribe(this, &GameplayStageAchievementTracker::OnStreakGrown);
}

void GameplayStageAchievementTracker::OnStreakGrown(int count) {
  for (AchievementData& achievement : _achievementsData) {
    // Equality counts a streak once, as it passes the goal: with a goal of 10, calls with 9, 10
    // and 11 add one, where `>=` would add two.
    if (count == achievement.Milestone->ValueX) ++achievement.StreaksAtGoal;
  }
}

void GameplayStageAchievementTracker::OnGameEnd() {
  using enum StageAchievementType;
  // The order in which the publisher hears of them.
  for (const StageAchievementType kind :
       {CompleteWithoutHit, KillXPercent, UpgradeXAmount, UseSuperWeaponXTimes, ReachXCombo, ReachXComboYTimes,
        ReachXProjectileAmount, EarnXCoins, CompleteWithWeapon}) {
    // Within one kind, entries keep the order of the stage's milestones.
    for (const AchievementData& achievement : _achievementsData) {
      if (achievement.Milestone->AchievementType == kind && IsReached(achievement))
        CompleteAchievement(achievement.Index);
    }
  }
}

bool GameplayStageAchievementTracker::IsReached(const AchievementData& achievement) const {
  const StageData::StageMilestoneData& milestone = *achievement.Milestone;
  switch (milestone.AchievementType) {
    case StageAchievementType::None:
      return false;
    case StageAchievementType::KillXPercent:
      // Rounded, where the end screen cuts the same share down: 37.5% reaches a goal of 38 and shows as 37%.
      return RoundToInt(_killCounter.GetKillPercent() * 100) >= milestone.ValueX;
    case StageAchievementType::CompleteWithoutHit:
      return !_isPlayerGotHit;
    case StageAchievementType::CompleteWithWeapon:
      return OwnsWeapon(milestone.WeaponKey);
    case StageAchievementType::ReachXProjectileAmount:
      return AnyWeaponFires(milestone.ValueX);
    case StageAchievementType::UpgradeXAmount:
      return _upgradesCounter.GetUpgradesAmount() >= milestone.ValueX;
    case StageAchievementType::UseSuperWeaponXTimes:
      return _superWeaponCounter >= milestone.ValueX;
    case StageAchievementType::ReachXCombo:
      return achievement.StreaksAtGoal > 0;
    case StageAchievementType::ReachXComboYTimes:
      // With `ValueX` 20 and `ValueY` 3, this turns true once a count of 20 has been reported
      // three times.
      return achievement.StreaksAtGoal >= milestone.ValueY;
    case StageAchievementType::EarnXCoins:
      return _rewardsInventory.GetGainedMoney() >= milestone.ValueX;
  }
  return false;
}

bool GameplayStageAchievementTracker::AnyWeaponFires(int projectiles) const {
  for (const Weapon* weapon : _playerWeaponsManager->GetAllWeapons()) {
    // One ordinary weapon has to fire the whole amount by itself: two that fire 3 each do not meet
    // a goal of 5.
    if (!weapon->Data().IsSuperWeapon() && weapon->GetAmountToShot() >= projectiles) return true;
  }
  return false;
}

bool GameplayStageAchievementTracker::OwnsWeapon(std::string_view weaponKey) const {
  WeaponType type = WeaponType::None;
  // The key is resolved first, so `type` is looked up among the player's weapons only after a
  // successful conversion.
  return WeaponDataSO::TryGetWeaponTypeByFeatureId(weaponKey, type) && _playerWeaponsManager->IsWeaponAdded(type);
}

void GameplayStageAchievementTracker::CompleteAchievement(int index) {
  GameData::SetCurrentStageAchievementDone(index);
  _reached.push_back(index);
  const int selected = GameData::Stage_Selected();
  // Achievements are reported counting from 1, so index 0 goes out as "1".
  Marlinth::TrackCustomEvent("stage_achievement_reached",
                             {{"stage_selected", std::to_string(selected)},
                              {"stage_reached", std::to_string(GameData::Stage_Current())},
                              {"achievement", std::to_string(index + 1)},
                              {"stage_attempts", std::to_string(GameData::GetStageAttempts(selected))}});
}

}  // namespace run
