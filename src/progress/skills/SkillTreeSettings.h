#pragma once

#include "progress/Progress.h"

namespace progress {

/// A tree of levels with side skills, which raise the player's attributes and modifiers.
class SkillTreeSettings final : public DataAsset {
 public:
  enum class SkillType { Stats, Modifier };

  struct SkillData {
    SkillType Type = SkillType::Stats;
    /// The attribute or modifier that it raises.
    std::string Id;
    float Amount = 0;
    std::string CurrencyId;
    int Price = 0;

    REFLECT_RECORD(SkillData, Type, Id, Amount, CurrencyId, Price)
  };

  struct LevelData {
    SkillData LevelSkill;
    std::vector<SkillData> Skills;

    REFLECT_RECORD(LevelData, LevelSkill, Skills)
  };

  /// Null if there is none.
  static const SkillTreeSettings* GetFile();
  /// The keys under which a level's own skill, and one of its row, are saved as bought.
  static std::string LevelKey(int level);
  static std::string SkillKey(int level, int skill);

  /// The authored levels, and then generated ones up to ten past the player's level, if there is a default level.
  std::vector<LevelData> GetLevelsFor(int playerLevel) const;

  /// Levels past the list are made from this one, grown by the multiplier.
  LevelData DefaultLevel;
  float DefaultLevelMultiplier = 1;
  std::vector<LevelData> Levels;

  REFLECT(SkillTreeSettings, DataAsset, DefaultLevel, DefaultLevelMultiplier, Levels)
};

REFLECT_ENUM(SkillTreeSettings::SkillType, Stats, Modifier)

}  // namespace progress
