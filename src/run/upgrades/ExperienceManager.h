#pragma once

#include "run/core/IExperienceManager.h"

namespace progress {
class GameExperienceSettings;
}

namespace run {

class IGameEventManager;
class IRandomUpgradesScreen;
class ISettingsManager;
class IXpParticlesManager;

/// Points are dropped while gain is off (the boss, the bonus phase) and banked while levelling is suspended (frenzy,
/// star rush), so that no card interrupts those.
class ExperienceManager final : public Object, public IExperienceManager {
 public:
  ExperienceManager(ISettingsManager& settings, IGameEventManager& events, Container& container);

  int CurrentPoints() const override { return _currentPoints; }
  int CurrentLevel() const override { return _currentLevel; }
  bool IsLevelUpPending() const override { return _isWaitingToLevelUp; }
  int PointsToNextLevel() const override { return GetPointsToLevel(_currentLevel); }
  /// What it takes to leave `level`; never more than the cap.
  int GetPointsToLevel(int level) const;

  Signal<>& PointsAdded() override { return _pointsAdded; }
  Signal<int>& LevelUp() override { return _levelUp; }
  Signal<>& LevelUpApplied() override { return _levelUpApplied; }

  void IncreaseGainMultiplier(float addedPercentage) override { _multipleGainAddition += addedPercentage; }
  void AddPointsOnEnemyDeath(Vec3 position, Color color) override;
  void AddPoints(int pointsToAdd);
  void ApplyLevelUp() override;
  void ForceLevelUp() override { TryToLevelUp(true, true); }
  /// Hands over what is banked, whether or not levelling is suspended.
  void AddPointsOnLvlUpDisabled() { AddPoints(std::exchange(_pointsWhileLvlUpDisabled, 0)); }

 private:
  void EnableGainXp() { _isGainXpDisabled = false; }
  void DisableGainXp() { _isGainXpDisabled = true; }
  void DisableLevelingUp() { _isLvlUpDisabled = true; }
  void EnableLevelingUp();
  void AddEnemyPoints();
  /// Returns whether a level was gained. Without `invokeLevelUp`, nobody is told and no card is offered.
  bool TryToLevelUp(bool invokeLevelUp = true, bool force = false);

  const GameExperienceSettings& _settings;
  Lazy<IRandomUpgradesScreen> _randomUpgradesScreen;
  Lazy<IXpParticlesManager> _xpParticles;
  Signal<> _pointsAdded;
  Signal<int> _levelUp;
  Signal<> _levelUpApplied;
  int _currentPoints = 0;
  int _currentLevel = 0;
  int _pointsWhileLvlUpDisabled = 0;
  float _multipleGainAddition = 0;
  bool _isGainXpDisabled = false;
  bool _isLvlUpDisabled = false;
  bool _isWaitingToLevelUp = false;
};

}  // namespace run
