/*
 * Builds the save of a typical player from the stage number alone, for tests that start in
 * mid-campaign.
 */
#include "campaign/TypicalPlayer.h"

#include "progress/gamedata/GameData.h"
#include "progress/weapons/WeaponDataSO.h"

namespace campaign {

using namespace progress;

namespace {

/// Levels come ever more slowly, since each costs more cards.
int LevelAfter(int stages, float pace) { return std::min(TruncateToInt(pace * std::pow(stages, 0.65f)), 19); }

}  // namespace

void EquipFor(int stage) {
  const int cleared = stage - 1;
  for (const WeaponType weapon : WeaponDataSO::GetUpgradableUnlockedWeapons()) {
    // Stops at 0, as pow of a negative number with a fractional exponent is not a number. Nine
    // stages held give Basic level 7.
    const int held = std::max(cleared - WeaponDataSO::GetUnlockStage(weapon), 0);
    GameData::GetAbilitiesLevels().Set(std::string(EnumName(weapon)),
                                       LevelAfter(held, weapon == WeaponType::Basic ? 1.7f : 1.2f));
  }
  GameData::SetSkillTreeIndex(cleared < 3 ? 0 : std::min(cleared + 2, 45));
}

// The setup counts stages from 0, so stage 5 is passed as 4.
support::Run::Setup TypicalRun(int stage, std::uint64_t seed) {
  return {.stage = stage - 1, .prepareSave = [stage] { EquipFor(stage); }, .seed = seed};
}

}  // namespace campaign
