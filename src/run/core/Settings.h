#pragma once

#include "progress/stages/StagesMetaDataList.h"
#include "progress/worlds/ColorPalettes.h"
#include "progress/worlds/WorldsData.h"
#include "run/Run.h"

namespace progress {
class AutoBalanceSettings;
class GameExperienceSettings;
class LevelLayoutSO;
class RandomUpgradeSO;
class UpgradesSettingsSO;
class WeaponDataSO;
}  // namespace progress

/// The tables that a run is played by.
namespace run {

class ProjectilesPrefabSO;

class ISettingsManager {
 public:
  virtual ~ISettingsManager() = default;
  virtual const GameExperienceSettings& GetExperienceSettings() const = 0;
  virtual const ProjectilesPrefabSO& GetProjectilesData() const = 0;
  /// Whether the stage lies past the authored ones.
  virtual bool IsCurrentLevelInLoop() const = 0;
  /// Null only when the stage list is at fault.
  virtual const LevelLayoutSO* GetCurrentLevelSettings() const = 0;
  /// Fixed for the run by the first call.
  virtual const StageMetaData& GetCurrentLevelMetaData() = 0;
  virtual const WorldInfo& GetCurrentSelectedWorld() = 0;
  virtual const AutoBalanceSettings& GetAutoBalanceSettings() const = 0;
  virtual const ColorPaletteList* GetColorPaletteList(ColorPaletteType type) const = 0;
  /// Makes the next `GetAllExistingUpgrades` answer with the starting weapons.
  virtual void SetWeaponsUnlockUpgrade() = 0;
};

class IUpgradeDatabase {
 public:
  virtual ~IUpgradeDatabase() = default;
  virtual const std::vector<const RandomUpgradeSO*>& GetAllExistingUpgrades() = 0;
  virtual const std::vector<const RandomUpgradeSO*>& GetPowerfulUpgrades() const = 0;
};

class IUpgradesSettingsHolder {
 public:
  virtual ~IUpgradesSettingsHolder() = default;
  virtual const UpgradesSettingsSO& GetSettings() const = 0;
};

class IWeaponDatabase {
 public:
  virtual ~IWeaponDatabase() = default;
  /// Null for a kind that the run does not know.
  virtual const WeaponDataSO* GetWeaponData(WeaponType type) const = 0;
};

}  // namespace run
