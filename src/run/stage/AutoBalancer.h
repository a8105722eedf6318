#pragma once

#include "progress/stages/LayoutSpawnSettings.h"
#include "run/core/Formation.h"

namespace run {

class IDpsManager;
class ISettingsManager;

/// The members of one formation, and the health of each item of their stacks.
struct FormationMembers {
  std::vector<EnemySpawnData> members;
  int healthPerHex = 0;
};

/// Sizes a formation's health by the hero's damage at the moment it spawns.
class AutoBalancer final : public Component {
 public:
  /// Every member has at least one item, and no more than the settings allow.
  FormationMembers GenerateChildArray(const LayoutSpawnSettings& layoutSettings) const;
  /// The special types first, then `Basic`. Those that do not fit are left out, with an error.
  static std::vector<EnemyType> CalculateEnemyTypes(const std::vector<EnemySpawnSettings>& additionalEnemies,
                                                    int childAmount);

 private:
  Injected<IDpsManager> _dpsManager;
  Injected<ISettingsManager> _settingsManager;

  REFLECT(AutoBalancer, Component, _dpsManager, _settingsManager)
};

}  // namespace run
