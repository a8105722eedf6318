/*
 * Answers the run's questions about its tables and the selected stage. Each table is reached
 * through Required, which throws when it is missing, while lookups that return a pointer hand on
 * whatever the table gives. The stage's metadata and world are looked up once and kept; the level
 * settings are looked up at each call.
 */
#include "run/stage/GameSettingsManager.h"

#include "progress/gamedata/GameData.h"
#include "progress/stages/AutoBalanceSettings.h"
#include "progress/stages/LevelLayoutSO.h"
#include "progress/upgrades/GameExperienceSettings.h"
#include "progress/upgrades/RandomUpgradeSO.h"
#include "progress/upgrades/UpgradesSettingsSO.h"
#include "progress/weapons/WeaponDataList.h"
#include "run/projectiles/ProjectilesPrefabSO.h"

namespace run {
namespace {

// Turns a pointer into a reference, so a missing table stops at the getter that needs it and not
// later in a caller.
template <class Table>
const Table& Required(const Table* table) {
  if (!table) ThrowEmptyReference();
  return *table;
}

/// A damaged save must not keep the player from playing.
int SelectedStage() { return std::max(GameData::Stage_Selected(), 0); }

}  // namespace

REGISTER(GameSettingsManager)

const GameExperienceSettings& GameSettingsManager::GetExperienceSettings() const {
  return Required(_gameExperienceSettings);
}

const ProjectilesPrefabSO& GameSettingsManager::GetProjectilesData() const { return Required(_projectilesData); }

const AutoBalanceSettings& GameSettingsManager::GetAutoBalanceSettings() const {
  return Required(_autoBalanceSettings);
}

const UpgradesSettingsSO& GameSettingsManager::GetSettings() const { return Required(_upgradesSettings); }

const LevelListSO& GameSettingsManager::GetLevelList() const { return Required(_levelList); }

// Stages count from 0: with 10 layouts, stage 9 is still outside the loop and stage 10 is the
// first inside.
bool GameSettingsManager::IsCurrentLevelInLoop() const {
  return SelectedStage() >= Count(GetLevelList().LevelLayouts());
}

const LevelLayoutSO* GameSettingsManager::GetCurrentLevelSettings() const {
  return GetLevelList().GetLevelLayout(SelectedStage());
}

// Reads the selection on the first call only; a stage selected later does not change this object's
// answer.
const StageMetaData& GameSettingsManager::GetCurrentLevelMetaData() {
  if (!_currentStageMetaData) _currentStageMetaData = StagesMetaDataList::GetData().GetStageMetaData(SelectedStage());
  return *_currentStageMetaData;
}

const WorldInfo& GameSettingsManager::GetCurrentSelectedWorld() {
  if (!_currentSelectedWorld)
    _currentSelectedWorld = Required(WorldsData::GetFile()).GetWorldByStageIndex(SelectedStage());
  return *_currentSelectedWorld;
}

const ColorPaletteList* GameSettingsManager::GetColorPaletteList(ColorPaletteType type) const {
  return Required(_colorPalettesByType).GetColorPaletteList(type);
}

// Asking uses up the flag: the first call after SetWeaponsUnlockUpgrade gives the unlock list, the
// next the ordinary one.
const UpgradeList& GameSettingsManager::GetAllExistingUpgrades() {
  return Required(std::exchange(_isWeaponsUnlockUpgrade, false) ? _upgradesUnlockList : _upgradesList).GetUpgrades();
}

const UpgradeList& GameSettingsManager::GetPowerfulUpgrades() const {
  return Required(_powerfulUpgradesList).GetUpgrades();
}

const WeaponDataSO* GameSettingsManager::GetWeaponData(WeaponType type) const {
  return Required(_weaponDataList).GetWeaponData(type);
}

}  // namespace run
