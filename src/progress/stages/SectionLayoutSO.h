/*
 * Describes one section of a stage as data: a timetable of formations, a second list of repeating
 * ones, pickables, an end condition, an optional timer and switches for the player. The getters
 * return what is stored and check nothing against each other; those for the vectors give
 * references into the asset, so they must not outlive it. The editing methods change only the
 * timetable or the stored duration.
 */
#pragma once

#include "progress/stages/LayoutSpawnSettings.h"
#include "progress/stages/MinMax.h"

namespace progress {

/// A place for a pickable in a section that does not scatter them.
struct PickableSpawnSettings {
  Vec3 Position{0};
  bool ForceSpawn = false;
  // Stored apart from `PickableOptions`, so either can be set without the other.
  bool SetTypeOptions = false;
  std::vector<PickableType> PickableOptions;

  REFLECT_RECORD(PickableSpawnSettings, Position, ForceSpawn, SetTypeOptions, PickableOptions)
};

/// One stretch of a stage: what it spawns, and the rules while it lasts. Its duration, spawn times and repetitions are
/// distances; its end delay and end timer are game seconds.
class SectionLayoutSO final : public DataAsset {
 public:
  bool ToDisplayProgress() const { return _toDisplayProgress; }
  float Duration() const { return _duration; }
  bool ToDisableWeapons() const { return _toDisableWeapons; }
  bool ToEnableAutoShoot() const { return _toEnableAutoShoot; }
  bool ToDisablePlayerMovement() const { return _toDisablePlayerMovement; }
  bool IsPlayerInvulnerable() const { return _isPlayerInvulnerable; }
  SectionEndCondition EndCondition() const { return _endCondition; }
  float DelayEnd() const { return _delayEnd; }
  SectionIndicationType IndicationType() const { return _indicationType; }

  bool HasEndTimer() const { return _hasEndTimer; }
  float EndTimerTime() const { return _endTimerTime; }
  float EndTimerStartDelay() const { return _endTimerStartDelay; }
  bool ForceEnemiesKillOnTimerEnd() const { return _forceEnemiesKillOnTimerEnd; }

  // `LevelLayoutSO` has a pair of the same names for the whole stage. Both default to 1, which
  // leaves a product unchanged.
  float MultiplierTreadmillNormal() const { return _multiplierTreadmillNormal; }
  float MultiplierTreadmillFast() const { return _multiplierTreadmillFast; }
  // In list order, which need not be the order of the spawn distances.
  const std::vector<LayoutSpawnSettings>& LayoutsSettings() const { return _layoutsSettings; }
  bool SpawnRepeatingEnemies() const { return _spawnRepeatingEnemies; }
  float DelayStartSpawnRepeating() const { return _delayStartSpawnRepeating; }
  // Zero unless content sets it, so code must not divide by it, or loop in steps of it, without a
  // check.
  float RepeatInterval() const { return _repeatInterval; }
  const std::vector<LayoutSpawnSettings>& RepeatingLayouts() const { return repeatingLayouts; }

  bool ToSpawnPickables() const { return _toSpawnPickables; }
  bool SpawnPickablesRandomly() const { return _spawnPickablesRandomly; }
  MinMax PickablesAmountToSpawn() const { return pickablesAmountToSpawn; }
  const std::vector<PickableSpawnSettings>& PickablesSpawnSettings() const { return _pickablesSpawnSettings; }

  bool OverrideColors() const { return _overrideColors; }
  int OverrideColorIndex() const { return _overrideColorIndex; }

  /// For tools that edit sections; the game holds them const. A start outside the timetable changes nothing.
  void AddSecondsToLayouts(int startIndex, float seconds, float delta);
  // The position in the list, and not the spawn distance, decides which entries move. A negative z
  // moves them back.
  void AddZToLayouts(int startIndex, float z);
  // Overwrites the authored difficulties with draws from the shared generator.
  void RandomAllDifficulties();
  void SetAllDifficultiesNormal();
  // Has to be called again after spawn distances change, since no other method here updates the
  // duration.
  void CalcDuration();

 private:
  bool _toDisplayProgress = true;
  // Either authored or overwritten by `CalcDuration`; it does not follow the timetable by itself.
  float _duration = 30;
  bool _toDisableWeapons = false;
  bool _toEnableAutoShoot = false;
  bool _toDisablePlayerMovement = false;
  bool _isPlayerInvulnerable = false;
  SectionEndCondition _endCondition = SectionEndCondition::FinishSpawn;
  float _delayEnd = 0;
  SectionIndicationType _indicationType = SectionIndicationType::None;
  bool _hasEndTimer = false;
  float _endTimerTime = 10;
  float _endTimerStartDelay = 2;
  bool _forceEnemiesKillOnTimerEnd = false;
  float _multiplierTreadmillNormal = 1;
  float _multiplierTreadmillFast = 1;
  std::vector<LayoutSpawnSettings> _layoutsSettings;
  bool _spawnRepeatingEnemies = false;
  float _delayStartSpawnRepeating = 0;
  float _repeatInterval = 0;
  // Holds the same records as the timetable, yet the editing methods pass it over, `CalcDuration`
  // included.
  std::vector<LayoutSpawnSettings> repeatingLayouts;
  bool _toSpawnPickables = true;
  bool _spawnPickablesRandomly = true;
  // Both ends count, so the default allows 1, 2 or 3.
  MinMax pickablesAmountToSpawn{1, 3};
  std::vector<PickableSpawnSettings> _pickablesSpawnSettings;
  bool _overrideColors = false;
  // Its default of 0 is also a possible index, so only the flag tells an override with 0 from no
  // override.
  int _overrideColorIndex = 0;

  // Names each field above, in the order of declaration; a new field has to be added here too for
  // reflection to see it.
  REFLECT(SectionLayoutSO, DataAsset, _toDisplayProgress, _duration, _toDisableWeapons, _toEnableAutoShoot,
          _toDisablePlayerMovement, _isPlayerInvulnerable, _endCondition, _delayEnd, _indicationType, _hasEndTimer,
          _endTimerTime, _endTimerStartDelay, _forceEnemiesKillOnTimerEnd, _multiplierTreadmillNormal,
          _multiplierTreadmillFast, _layoutsSettings, _spawnRepeatingEnemies, _delayStartSpawnRepeating,
          _repeatInterval, repeatingLayouts, _toSpawnPickables, _spawnPickablesRandomly, pickablesAmountToSpawn,
          _pickablesSpawnSettings, _overrideColors, _overrideColorIndex)
};

}  // namespace progress
