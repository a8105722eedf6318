/*
 * Turns kills into points and points into levels, with one level pending at a time. A kill
 * schedules `AddEnemyPoints`, which drops, banks or adds its points according to two flags that
 * game events switch. `TryToLevelUp` takes the cost, raises the level and opens the upgrade
 * screen. Later points pile up until `ApplyLevelUp` clears the pending flag and tries again.
 */
#include "run/upgrades/ExperienceManager.h"

#include "progress/upgrades/GameExperienceSettings.h"
#include "run/core/GameClock.h"
#include "run/core/GameEvents.h"
#include "run/core/Screens.h"
#include "run/core/Settings.h"

namespace run {
namespace {

constexpr int kParticlesPerKill = 5;

}  // namespace

ExperienceManager::ExperienceManager(ISettingsManager& settings, IGameEventManager& events, Container& container)
    : _settings(settings.GetExperienceSettings()), _randomUpgradesScreen(container), _xpParticles(container) {
  if (_settings.DisableOnBoss()) {
    events.RegisterListener(GameEventType::BossSpawned, this, &ExperienceManager::DisableGainXp);
    events.RegisterListener(GameEventType::BossKilled, this, &ExperienceManager::EnableGainXp);
  }
  events.RegisterListener(GameEventType::PostBossMinigameStarted, this, &ExperienceManager::DisableGainXp);
  events.RegisterListener(GameEventType::FrenzyStart, this, &ExperienceManager::DisableLevelingUp);
  events.RegisterListener(GameEventType::StarRushStart, this, &ExperienceManager::DisableLevelingUp);
  events.RegisterListener(GameEventType::FrenzyEnd, this, &ExperienceManager::EnableLevelingUp);
  events.RegisterListener(GameEventType::StarRushEnd, this, &ExperienceManager::EnableLevelingUp);
}

int ExperienceManager::GetPointsToLevel(int level) const {
  // From 10 points and a factor of 1.5, level 0 costs 10 and level 2 costs 22, cut down from 22.5.
  // The cap is applied before the conversion, so a huge power cannot overflow the integer.
  const double points = _settings.InitialPointsToLvlUp() * std::pow(double{_settings.MultiplePointsToLvlUp()}, level);
  return TruncateToInt(std::min<double>(points, _settings.MaxPointsToLvlUp()));
}

void ExperienceManager::AddPointsOnEnemyDeath(Vec3 position, Color color) {
  if (_isGainXpDisabled) return;
  _xpParticles->Play(position, color, kParticlesPerKill);
  GameClock::InvokeByGameTimer(this, _settings.DelayAddPoints(), [this] { AddEnemyPoints(); });
}

void ExperienceManager::AddPoints(int pointsToAdd) {
  _currentPoints = SaturatingAdd(_currentPoints, pointsToAdd);
  // While a level is pending, points are added silently: no signal and no further level.
  if (!_isWaitingToLevelUp && !TryToLevelUp()) _pointsAdded();
}

void ExperienceManager::ApplyLevelUp() {
  if (!std::exchange(_isWaitingToLevelUp, false)) return;
  _levelUpApplied();
  // The points left over may already pay for the next level.
  TryToLevelUp();
}

void ExperienceManager::EnableLevelingUp() {
  _isLvlUpDisabled = false;
  AddPointsOnLvlUpDisabled();
}

void ExperienceManager::AddEnemyPoints() {
  // Checked again because the points arrive after a delay: those still on their way when gain is
  // switched off are lost.
  if (_isGainXpDisabled) return;
  const int points = RoundToInt((_multipleGainAddition + 1) * static_cast<float>(_settings.PointsOnEnemyKill()));
  if (_isLvlUpDisabled) {
    _pointsWhileLvlUpDisabled = SaturatingAdd(_pointsWhileLvlUpDisabled, points);
  } else {
    AddPoints(points);
  }
}

bool ExperienceManager::TryToLevelUp(bool invokeLevelUp, bool force) {
  if (!force && _currentPoints < PointsToNextLevel()) return false;
  // Has to precede the increment, which changes the cost. At a cost of 10, 12 points leave 2, and
  // a forced level from 3 points leaves 0.
  _currentPoints = std::max(_currentPoints - PointsToNextLevel(), 0);
  ++_currentLevel;
  _isWaitingToLevelUp = true;
  if (invokeLevelUp) {
    _levelUp(_currentLevel);
    _randomUpgradesScreen->OpenWithDelay();
  }
  return true;
}

}  // namespace run
