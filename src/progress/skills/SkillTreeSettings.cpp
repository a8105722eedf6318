/*
 * Extends the authored skill levels with scaled copies of the default level, and makes the keys
 * for saved purchases.
 */
#include "progress/skills/SkillTreeSettings.h"

#include "foundation/helpers/ResourceHandler.h"

namespace progress {

REGISTER(SkillTreeSettings)

const SkillTreeSettings* SkillTreeSettings::GetFile() { return ResourceHandler<SkillTreeSettings>::GetItem(); }

std::string SkillTreeSettings::LevelKey(int level) { return std::to_string(level); }
std::string SkillTreeSettings::SkillKey(int level, int skill) { return fmt::format("{}_{}", level, skill); }

std::vector<SkillTreeSettings::LevelData> SkillTreeSettings::GetLevelsFor(int playerLevel) const {
  constexpr int kLevelsAhead = 10;
  std::vector<LevelData> levels = Levels;
  if (DefaultLevel.LevelSkill.Id.empty() && DefaultLevel.Skills.empty()) return levels;

  // Runs until the list holds playerLevel + 10 entries: at level 5 with 3 authored levels, indices
  // 3 to 14 are added.
  for (int index = Count(levels); index - kLevelsAhead < playerLevel; ++index) {
    const auto grown = [&](float base) {
      // Growth is linear in the index and does not compound: a base of 100 with a multiplier of
      // 1.1 gives 150 at index 5.
      return (DefaultLevelMultiplier * base - base) * static_cast<float>(index) + base;
    };
    const auto grow = [&](SkillData& skill) {
      skill.Amount = grown(skill.Amount);
      skill.Price = FloorToInt(grown(static_cast<float>(skill.Price)));
    };
    LevelData& level = levels.emplace_back(DefaultLevel);
    grow(level.LevelSkill);
    for (SkillData& skill : level.Skills) grow(skill);
  }
  return levels;
}

}  // namespace progress
