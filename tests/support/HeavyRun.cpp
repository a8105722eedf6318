/*
 * Loads a started run with weapons, upgrades and a repeating frenzy. Death is switched off before
 * anything is added, and the frenzy listener is in place before the first frenzy is raised.
 */
#include "support/HeavyRun.h"

#include "run/core/GameClock.h"
#include "run/core/GameEvents.h"
#include "run/core/IUpgradeManager.h"
#include "run/core/Player.h"
#include "run/core/Settings.h"

namespace support {

using namespace run;

namespace {

/// The hero's own gun, and the three that put the most on the road.
constexpr WeaponType kWeapons[] = {WeaponType::Basic, WeaponType::Uzi, WeaponType::Rocket, WeaponType::HockeyDisc};
/// Of an upgrade that may be taken any number of times.
constexpr int kMostCopies = 3;

}  // namespace

HeavyRun::HeavyRun(Setup setup) : RunDriver(std::move(setup)) {
  Start();
  Service<IPlayerHealth>().DisableDeath();
  Arm();
  Service<IGameEventManager>().RegisterListener(GameEventType::FrenzyEnd, &_listener, [this] {
    // Goes through the game timer, since a start raised here directly would nest inside the end
    // still being delivered.
    GameClock::InvokeByGameTimer(&_listener, 0, [this] { Raise(GameEventType::FrenzyStart); });
  });
  Raise(GameEventType::FrenzyStart);
}

void HeavyRun::Arm() {
  IUpgradeManager& upgrades = Service<IUpgradeManager>();
  for (const bool isAddingWeapon : {true, false}) {
    for (const RandomUpgradeSO* upgrade : Service<IUpgradeDatabase>().GetAllExistingUpgrades()) {
      if (upgrade->IsAddingWeapon() != isAddingWeapon || !Contains(kWeapons, upgrade->RelatedSkill())) continue;
      // A weapon is added once; an upgrade limited to 5 is taken 5 times, an unlimited one 3
      // times. Weapons go in on the first pass, their upgrades on the second.
      const int copies = isAddingWeapon ? 1 : upgrade->IsAmountLimited() ? upgrade->MaxAmount() : kMostCopies;
      for (int i = 0; i < copies; ++i) upgrades.AddUpgrade(upgrade);
    }
  }
  // Content that no longer brings one of the weapons fails here, not as a lighter run.
  for (const WeaponType weapon : kWeapons) {
    if (!Service<IPlayerWeaponsManager>().IsWeaponAdded(weapon))
      throw std::runtime_error(fmt::format("no upgrade brings the {}", EnumName(weapon)));
  }
}

}  // namespace support
