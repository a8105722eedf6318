/*
 * Ties the interfaces of the upgrade system to the classes that implement them, one shared object
 * for each class. Binding builds nothing, so the order of the lines carries no meaning.
 */
#include "run/upgrades/UpgradeServices.h"

#include "run/core/GameEvents.h"
#include "run/core/Settings.h"
#include "run/upgrades/ChanceManager.h"
#include "run/upgrades/ExperienceManager.h"
#include "run/upgrades/RandomUpgradesPicker.h"
#include "run/upgrades/RandomUpgradesPoolCreator.h"
#include "run/upgrades/StatsManager.h"
#include "run/upgrades/UpgradeActivator.h"
#include "run/upgrades/UpgradesManager.h"

namespace run {

void BindUpgradeServices(Container& container) {
  container.BindSingle<GlobalStatManager, IGlobalStatManager>();
  container.BindSingle<WeaponBaseStatManager, IWeaponBaseStatManager>();
  container.BindSingle<StatsManager, IStatsManager>();
  container.BindSingle<ChanceManager, IChanceManager>();
  container.BindSingle<ExperienceManager, IExperienceManager>();
  container.BindSingle<RandomUpgradesPoolCreator, IRandomUpgradesPoolCreator>();
  container.BindSingle<RandomUpgradesPicker, IRandomUpgradesPicker>();
  container.BindSingle<UpgradeActivator, IUpgradeActivator>();
  // Three interfaces lead to one object, so whoever asks through any of them sees the same list of
  // upgrades and the same weapon cooldown.
  container.BindSingle<UpgradesManager, IUpgradeManager, ILastUpgradeManager, IUpgradesCounter>();
}

}  // namespace run
