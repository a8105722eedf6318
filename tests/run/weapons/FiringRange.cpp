/*
 * Binds the test's own hero, screens, tables and bus, and the sandbox's finger detector, to the
 * interfaces that game code resolves from the active scene, then adds the upgrade services.
 */
#include "run/weapons/FiringRange.h"

#include "run/core/FingerInputDetector.h"
#include "run/upgrades/UpgradeServices.h"

namespace run {

FiringRange::FiringRange() {
  Container& services = Scenes::Active().Services();
  services.Bind<IPlayerWeaponsManager, IPlayerHealth>(hero);
  services.Bind<IRandomUpgradesScreen, IXpParticlesManager, ISoundManager>(screens);
  services.Bind<ISettingsManager, IUpgradeDatabase, IUpgradesSettingsHolder>(tables);
  services.Bind<IGameEventManager>(bus);
  services.Bind<IInputDetector>(game.Find<FingerInputDetector>());
  BindUpgradeServices(services);
}

// `fields` is pasted after a comma, so it needs at least one member and no outer braces.
const WeaponDataSO& FiringRange::WriteWeapon(WeaponType type, std::string_view fields) {
  return Write<WeaponDataSO>(
      fmt::format("data/weapons/{}", EnumName(type)),
      fmt::format(R"({{"type": "WeaponDataSO", "_skillType": "{}", {}}})", EnumName(type), fields));
}

}  // namespace run
