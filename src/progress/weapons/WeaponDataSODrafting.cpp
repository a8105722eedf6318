/*
 * Fills and edits a weapon's level table in bulk. `SetLevels` replaces the whole table, so
 * milestones are to be marked after it; `AddDamageToAllLevels` then resets the stats of the
 * ordinary levels and leaves the milestones' stats alone.
 */
#include "progress/weapons/WeaponDataSO.h"

namespace progress {

void WeaponDataSO::SetLevels(int amount, int cardsBetween, float dps) {
  _upgradeLevels.assign(std::max(amount, 0), {});
  for (int i = 0; i < amount; ++i) AddLevel(i, cardsBetween, dps);
}

void WeaponDataSO::AddLevel(int index, int cardsBetween, float dps) {
  // The whole row is replaced, its milestone mark included. The row must exist, or `at` throws.
  // With 10 `cardsBetween`, the prices run 0, 10, 20.
  _upgradeLevels.at(index) = {.CardsRequiredToLvlUp = index * cardsBetween,
                              .DpsAddition = dps,
                              .AddedStats = {{_metaWeaponTypeDmg, WeaponStatType::Damage, 1}}};
}

void WeaponDataSO::UpdateLevelStatsWithCurrentWeapon() {
  for (WeaponLevel& level : _upgradeLevels) {
    for (StatData& stat : level.AddedStats) stat.Weapon = WeaponType();
  }
}

void WeaponDataSO::RemoveAllMilestones() {
  for (WeaponLevel& level : _upgradeLevels) {
    level.IsMilestone = false;
    level.MilestoneDescription.clear();
  }
}

void WeaponDataSO::AddDamageToAllLevels() {
  for (WeaponLevel& level : _upgradeLevels) {
    if (!level.IsMilestone) level.AddedStats = {{_metaWeaponTypeDmg, WeaponStatType::Damage, 1}};
  }
}

// Deltas of 3 and 5 mark 3, 7, 12, 17 and so on by fives. Earlier marks stay unless
// `RemoveAllMilestones` is called first.
void WeaponDataSO::CreateMilestones(int startDelta, int endDelta) {
  int gap = startDelta;
  for (int index = std::max(startDelta, 0); index < Count(_upgradeLevels); index += gap) {
    _upgradeLevels[index].IsMilestone = true;
    _upgradeLevels[index].MilestoneDescription = fmt::format("Milestone {}", index);
    // A gap of at least 1 keeps the loop moving, even from a `startDelta` of 0.
    gap = Clamp(gap + 1, 1, std::max(endDelta, 1));
  }
}

}  // namespace progress
