/*
 * Declares one component that serves four interfaces, so the run's objects can ask for settings,
 * upgrades and weapons without knowing where the tables lie. The table pointers are borrowed and
 * start as null. Three getters are not const because they change state: two fill a cache and one
 * clears a flag.
 */
#pragma once

#include "run/core/Settings.h"

namespace progress {
class LevelListSO;
class UpgradesListSO;
class WeaponDataList;
}  // namespace progress

namespace run {

/// Hands the run its tables, and picks from them for the selected stage.
class GameSettingsManager final : public Component,
                                  public ISettingsManager,
                                  public IUpgradeDatabase,
                                  public IUpgradesSettingsHolder,
                                  public IWeaponDatabase {
 public:
  const GameExperienceSettings& GetExperienceSettings() const override;
  const ProjectilesPrefabSO& GetProjectilesData() const override;
  bool IsCurrentLevelInLoop() const override;
  // Can be null; GameplayManager checks for that before it reads the sections.
  const LevelLayoutSO* GetCurrentLevelSettings() const override;
  const StageMetaData& GetCurrentLevelMetaData() override;
  const WorldInfo& GetCurrentSelectedWorld() override;
  const AutoBalanceSettings& GetAutoBalanceSettings() const override;
  const ColorPaletteList* GetColorPaletteList(ColorPaletteType type) const override;
  // Holds for one call of GetAllExistingUpgrades, which clears it; setting it twice before that
  // call still counts once.
  void SetWeaponsUnlockUpgrade() override { _isWeaponsUnlockUpgrade = true; }

  const std::vector<const RandomUpgradeSO*>& GetAllExistingUpgrades() override;
  const std::vector<const RandomUpgradeSO*>& GetPowerfulUpgrades() const override;
  const UpgradesSettingsSO& GetSettings() const override;
  const WeaponDataSO* GetWeaponData(WeaponType type) const override;

  const LevelListSO& GetLevelList() const;

 private:
  // Fills the world cache at creation, so a missing world table shows here and later calls only
  // read the copy.
  void OnCreate() override { GetCurrentSelectedWorld(); }

  const GameExperienceSettings* _gameExperienceSettings = nullptr;
  const ProjectilesPrefabSO* _projectilesData = nullptr;
  const UpgradesListSO* _upgradesList = nullptr;
  const UpgradesListSO* _powerfulUpgradesList = nullptr;
  const UpgradesListSO* _upgradesUnlockList = nullptr;
  const UpgradesSettingsSO* _upgradesSettings = nullptr;
  const WeaponDataList* _weaponDataList = nullptr;
  const LevelListSO* _levelList = nullptr;
  const AutoBalanceSettings* _autoBalanceSettings = nullptr;
  const ColorPalettesByType* _colorPalettesByType = nullptr;

  // Empty until first asked for, then a copy kept for the life of this object; the references
  // handed out point into it.
  std::optional<StageMetaData> _currentStageMetaData;
  std::optional<WorldInfo> _currentSelectedWorld;
  bool _isWeaponsUnlockUpgrade = false;

  REFLECT(GameSettingsManager, Component, _gameExperienceSettings, _projectilesData, _upgradesList,
          _powerfulUpgradesList, _upgradesUnlockList, _upgradesSettings, _weaponDataList, _levelList,
          _autoBalanceSettings, _colorPalettesByType)
};

}  // namespace run
