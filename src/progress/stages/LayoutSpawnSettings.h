#pragma once

#include "progress/Progress.h"
#include "progress/stages/StageEnums.h"

namespace progress {

/// Members of a special type. They take the first places of the formation.
struct EnemySpawnSettings {
  EnemyType Type = EnemyType::Basic;
  int MaxAmount = 0;

  REFLECT_RECORD(EnemySpawnSettings, Type, MaxAmount)
};

/// A height of stack and its probability; those of one formation add up to 1.
struct LayoutChildSpawnSettings {
  int StackValue = 0;
  float Chance = 0;

  REFLECT_RECORD(LayoutChildSpawnSettings, StackValue, Chance)
};

/// One formation in a section's timetable.
struct LayoutSpawnSettings {
  /// A line for lists of entries; empty without a template.
  std::string GetDisplayString() const;

  std::string DisplayText;
  /// The distance from the section's start.
  float TimeSinceStartToSpawn = 0;
  Template<GameObject> LayoutPrefab;
  /// Notes for whoever edits the section: the game never spawns these.
  std::vector<Template<GameObject>> LayoutPrefabAlternatives;

  bool RandomSpawnPoint = false;
  Vec3 SpawnOffset{0};
  Vec3 SpawnOffsetMin{0};
  Vec3 SpawnOffsetMax{0};

  int ChildAmount = 0;
  std::vector<EnemySpawnSettings> AdditionalEnemies;
  EnemyMovementType MovementType = EnemyMovementType::Moving;
  /// The distance after which a stopping formation stops.
  float MovementDuration = 0;

  /// Takes the health from the four fields after `Difficulty`, and not from the hero's damage.
  bool OverrideAutoBalance = false;
  LayoutDifficulty Difficulty = LayoutDifficulty::Normal;
  bool UseBossHealth = false;
  /// A share of the stage's boss health; 0 stands for all of it.
  float BossHealthPercent = 0;
  int HexHealth = 0;
  std::vector<LayoutChildSpawnSettings> ChildSettings;

  bool DisableByDuration = false;
  /// In game seconds.
  float ActiveDuration = 0;
  float AdditionalDisableDistance = 0;

  bool UseMultipleColors = false;
  int ColorsAmount = 0;

  REFLECT_RECORD(LayoutSpawnSettings, DisplayText, TimeSinceStartToSpawn, LayoutPrefab, LayoutPrefabAlternatives,
                 RandomSpawnPoint, SpawnOffset, SpawnOffsetMin, SpawnOffsetMax, ChildAmount, AdditionalEnemies,
                 MovementType, MovementDuration, OverrideAutoBalance, Difficulty, UseBossHealth, BossHealthPercent,
                 HexHealth, ChildSettings, DisableByDuration, ActiveDuration, AdditionalDisableDistance,
                 UseMultipleColors, ColorsAmount)
};

}  // namespace progress
