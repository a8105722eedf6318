/*
 * Lets the bot play the run in the loaded game scene and notes how it went. Listeners gather what
 * must be caught as it happens, such as hits, streaks and the boss's times; totals that the run's
 * own services keep are read once the bot is done. The game scene must therefore be loaded before
 * the call.
 */
#include "campaign/RunReport.h"

#include "foundation/app/LevelLoader.h"
#include "run/core/GameEvents.h"
#include "run/core/IExperienceManager.h"
#include "run/core/IUpgradeManager.h"
#include "run/core/Player.h"
#include "run/core/RunState.h"
#include "run/core/Screens.h"
#include "run/core/Weapon.h"

namespace campaign {

using namespace run;

namespace {

/// Twice the longest that a stage may last.
constexpr double kHangSeconds = 360;
/// The length at which the game first announces a streak.
constexpr int kShortestStreak = 3;

// The super weapon is left out, and with no other weapon the result is 0.
int MostProjectiles(const IPlayerWeaponsManager& weapons) {
  int most = 0;
  for (Weapon* weapon : weapons.GetAllWeapons()) {
    if (weapon != weapons.GetSuperWeapon()) most = std::max(most, weapon->GetAmountToShot());
  }
  return most;
}

}  // namespace

RunReport PlayAndReport(support::Driver& driver, std::uint64_t seed, const support::Skill& skill) {
  Container& services = Ref<Scene>(Scenes::Find(kGameScene))->Services();
  RunReport report;
  const double start = driver.device.Seconds();
  double bossArrival = 0;

  // The listeners registered for it write to this function's locals by reference, so none may be
  // called after it returns.
  Object observer;
  IGameEventManager& bus = services.Resolve<IGameEventManager>();
  bus.RegisterListener(GameEventType::PlayerTakenDamage, &observer, [&] { ++report.heartsLost; });
  bus.RegisterListener(GameEventType::SuperWeaponAttackStarted, &observer, [&] { ++report.superAttacks; });
  bus.RegisterListener(GameEventType::BossEntranceEnded, &observer, [&] { bossArrival = driver.device.Seconds(); });
  bus.RegisterListener(GameEventType::BossKilled, &observer,
                       [&] { report.bossSeconds = driver.device.Seconds() - bossArrival; });
  // A length of 3 opens a new entry and longer ones overwrite it: 3, 4, 5, 3 gives streaks of 5
  // and 3. The first length to arrive must be 3, as back() needs an entry.
  services.Resolve<IKillStreakCounter>().CounterIncreased().Subscribe(&observer, [&](int length) {
    if (length == kShortestStreak) report.streaks.emplace_back();
    report.streaks.back() = length;
  });

  support::Bot bot(driver, seed, skill);
  report.isWon = bot.PlayRun(kHangSeconds);
  report.pauses = bot.Pauses();
  report.seconds = driver.device.Seconds() - start;
  report.levelUps = services.Resolve<IExperienceManager>().CurrentLevel();
  report.upgrades = services.Resolve<IUpgradesCounter>().GetUpgradesAmount();
  report.mostProjectiles = MostProjectiles(services.Resolve<IPlayerWeaponsManager>());
  // GetKillPercent gives a fraction: 0.92 becomes 92.
  report.killPercent = RoundToInt(100 * services.Resolve<IKillCounter>().GetKillPercent());
  report.coins = services.Resolve<IRewardsInventory>().GetGainedMoney();
  return report;
}

}  // namespace campaign
