/*
 * Adds up the player's parameters from two sources, worn gear and bought skills, and then lets the
 * solver fold modifiers into attributes. Both sources start from the same zeroed lists, so their
 * totals can be added entry by entry. Solving comes last, so percentages apply to the sum of gear
 * and skills.
 */
#include "progress/gear/InformationManager.h"

#include "progress/gamedata/GameData.h"
#include "progress/gear/GearStore.h"
#include "progress/gear/ItemData.h"
#include "progress/gear/PlayerParametersData.h"
#include "progress/skills/SkillTreeSettings.h"

namespace progress {
namespace {

// The entries must exist before anything is added, since the adding steps only raise ids they
// find.
ParameterTotals Zeroes() {
  ParameterTotals totals;
  for (const auto& attribute : PlayerParametersData::GetPrimaryAttributes()) totals.PrimaryAttributes[attribute.Id] = 0;
  for (const auto& modifier : PlayerParametersData::GetModifiers()) totals.Modifiers[modifier.Id] = 0;
  return totals;
}

template <class Entries>
void AddListed(ParameterTotals::Amounts& totals, const Entries& entries) {
  // An id that the totals lack is passed over without an error, unlike a bought skill, which
  // throws. An id that occurs twice is added twice.
  for (const auto& [id, value] : entries) {
    if (float* total = totals.Find(id)) *total += value;
  }
}

void AddIfBought(ParameterTotals& totals, const std::string& key, const SkillTreeSettings::SkillData& skill) {
  if (!GameData::GetSkillTreeSkills().GetOr(key)) return;
  auto& amounts = skill.Type == SkillTreeSettings::SkillType::Stats ? totals.PrimaryAttributes : totals.Modifiers;
  float* total = amounts.Find(skill.Id);
  // This check runs only for bought skills, so a wrong id in the tree stays unnoticed until the
  // skill is owned.
  if (!total) throw std::out_of_range(fmt::format("The skill {} raises '{}', which is not listed.", key, skill.Id));
  *total += skill.Amount;
}

}  // namespace

ParameterTotals InformationManager::GetFinalInfo() {
  const ParameterTotals collected = GetCollectedInfo();
  return SolverData::Solve(collected.PrimaryAttributes, collected.Modifiers);
}

ParameterTotals InformationManager::GetCollectedInfo() {
  ParameterTotals totals = GetLoadoutInfo();
  const ParameterTotals skills = GetSkillTreeInfo();
  AddListed(totals.PrimaryAttributes, skills.PrimaryAttributes);
  AddListed(totals.Modifiers, skills.Modifiers);
  return totals;
}

ParameterTotals InformationManager::GetLoadoutInfo() {
  ParameterTotals totals = Zeroes();
  for (const GearInfo& piece : GearStore::ReadLoadout()) {
    if (piece.IsEmpty()) continue;
    // The store has already turned pieces whose item is unknown into empty ones, and those are
    // skipped above, so this lookup finds its item.
    const ItemData& item = *ItemData::GetItem(piece.Id);
    // Attributes scale with the full quality, stars included, while modifiers depend on the grade
    // alone.
    AddListed(totals.PrimaryAttributes, item.GetBaseAttributesFor(piece.Level, piece.Quality));
    AddListed(totals.Modifiers, item.GetModifiersDataFor(piece.GetGrade()));
  }
  return totals;
}

ParameterTotals InformationManager::GetSkillTreeInfo() {
  ParameterTotals totals = Zeroes();
  const SkillTreeSettings* settings = SkillTreeSettings::GetFile();
  if (!settings) return totals;
  // The save is asked about each authored skill in turn, so a saved key beyond the authored levels
  // adds nothing.
  for (int i = 0; i < Count(settings->Levels); ++i) {
    const SkillTreeSettings::LevelData& level = settings->Levels[i];
    AddIfBought(totals, SkillTreeSettings::LevelKey(i), level.LevelSkill);
    for (int j = 0; j < Count(level.Skills); ++j)
      AddIfBought(totals, SkillTreeSettings::SkillKey(i, j), level.Skills[j]);
  }
  return totals;
}

}  // namespace progress
