/*
 * Launches the whole attack in one pass, asking the target finder for a fresh aim for each zone.
 */
#include "run/weapons/AreaDamageWeapon.h"

#include "run/projectiles/ProjectilesManager.h"

namespace run {

REGISTER(AreaDamageWeapon)

void AreaDamageWeapon::PerformAttack() {
  _targeting.BeginAttack();
  for (int left = GetAmountToShot(); left > 0; --left) {
    const TargetFinder::Aim aim = _targeting.Next(Owner());
    ProjectilesManager::Instance()->EnableProjectile(Data().WeaponType(),
                                                     {.StartPos = aim.start, .TargetPos = aim.target});
  }
  // Without the flag the delay is 0, so the attack does not wait for its zones to expire.
  GameClock::InvokeByGameTimer(this, _startCooldownAfterProjectileEnd ? Duration() : 0, [this] { EndAttack(); });
}

}  // namespace run
