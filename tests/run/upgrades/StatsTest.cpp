/*
 * Checks how the base values of a weapon, the shares added during a run and the skill bonuses
 * combine into the numbers a shot uses. Weapons are written as test data, changes go in through
 * AddStats, and the results are read from StatsManager. One test builds its own manager to control
 * the skill bonus; the others use the services of the run. The chance service is covered at the
 * end.
 */
#include <gmock/gmock.h>

#include "run/upgrades/ChanceManager.h"
#include "run/upgrades/StatsManager.h"
#include "run/weapons/FiringRange.h"

namespace run {
namespace {

using Stat = WeaponStatType;
using enum WeaponType;

// Stands in for the skills: it answers for Damage only, and for the rest hands back the default
// and false.
struct SkillBonus final : IGlobalStatManager {
  bool TryGetGlobalStatValue(GlobalStatType type, float& value, float defaultVal) const override {
    value = type == GlobalStatType::Damage ? damage : defaultVal;
    return type == GlobalStatType::Damage;
  }
  Signal<GlobalStatType>& GlobalStatChanged() override { return changed; }

  float damage = 0;
  Signal<GlobalStatType> changed;
};

class Stats : public FiringRange {};

TEST_F(Stats, DamageAddsTheSkillBonusFirstAndRoundsHalvesToEven) {
  const WeaponDataSO& gun = WriteWeapon(Basic, R"("_damage": 10)");
  const struct {
    float bonus, share;
    // Base 10 plus bonus 2 is 12, times 1.125 is 13.5, rounded to 14; with a bonus of 10 it is
    // 22.5 and rounds to 22. A bonus of 2.9 counts as 2, since 12.9 would otherwise round to 13.
    int damage;
  } cases[] = {{0, 0, 10}, {2, 0.125f, 14}, {10, 0.125f, 22}, {2.9f, 0, 12}, {0, -0.5f, 5}};
  for (const auto& example : cases) {
    SkillBonus skills;
    skills.damage = example.bonus;
    // A new manager for each case keeps the shares from piling up.
    StatsManager stats(skills, Service<IWeaponBaseStatManager>());
    // The share is added before the weapon is known, and must count all the same.
    stats.AddStats({{Basic, Stat::Damage, example.share}});
    stats.AddNewWeaponStats(gun);
    EXPECT_EQ(stats.GetProjectileDamage(Basic).Damage.Value, example.damage) << example.bonus << " " << example.share;
  }
}

TEST_F(Stats, SharesScaleCountsAddAndReloadHasAFloor) {
  const WeaponDataSO& gun = WriteWeapon(Basic, R"("_projectileSpeed": 2, "_projectileColliderRadius": 4, "_duration": 8,
      "_projectileHealth": 2, "_reloadDurationMin": 0.5, "_haveAoeOnHit": true, "_projectileAmountToSpawnOnHit": 3)");
  IStatsManager& stats = Service<IStatsManager>();
  stats.AddNewWeaponStats(gun);
  for (const Stat stat : {Stat::Speed, Stat::Size, Stat::Duration, Stat::Penetration, Stat::AmountPerShot,
                          Stat::SubAoeAmount, Stat::SubProjectileAmount}) {
    stats.AddStats({{Basic, stat, 1.5f}});
  }
  const ProjectileDamage shot = stats.GetProjectileDamage(Basic);
  // A share of 1.5 makes each value 2.5 times its base: 2, 4 and 8 become 5, 10 and 20.
  EXPECT_EQ(Vec3(shot.Speed, shot.ColliderSize, shot.Duration), Vec3(5, 10, 20));
  // Counts add instead, and the fraction is cut: 2 and 1.5 make 3.5, which gives 3.
  EXPECT_EQ(shot.MaxHealth, 3);
  EXPECT_EQ(shot.AoEAmountToSpawnOnHit, 1);
  EXPECT_EQ(shot.ProjectileAmountToSpawnOnHit, 0) << "it spawns none, whatever the amount";
  EXPECT_EQ(stats.GetAmountPerShot(gun), 2);
  EXPECT_EQ(stats.GetMagazineSize(gun), 1);
  // This weapon was not written with the damage type Area, so it has no area damage to return.
  EXPECT_THROW(stats.GetAoeDamage(Basic), std::out_of_range);

  stats.AddStats({{Basic, Stat::ReloadDuration, -0.5f}});
  EXPECT_FLOAT_EQ(stats.CalcReloadDuration(gun), 1);
  stats.AddStats({{Basic, Stat::ReloadDuration, -0.4f}});
  // Both changes add up to -0.9, which would leave 0.2. The weapon's minimum of 0.5 holds instead.
  EXPECT_FLOAT_EQ(stats.CalcReloadDuration(gun), 0.5f);
}

TEST_F(Stats, ReachedLevelsAddToTheBaseOfWhicheverWeaponTheyName) {
  const WeaponDataSO& blast = WriteWeapon(RocketExplosion, R"("_damageType": "Area", "_areaRadius": 2)");
  WriteWeapon(Rocket, R"("_duration": 3, "_upgradeLevels": [
      {"AddedStats": [{"Weapon": "RocketExplosion", "Type": "Damage", "AddedValue": 1}]},
      {"AddedStats": [{"Weapon": "RocketExplosion", "Type": "Damage", "AddedValue": 2},
                      {"Weapon": "Rocket", "Type": "Duration", "AddedValue": -3}]},
      {"AddedStats": [{"Weapon": "RocketExplosion", "Type": "Damage", "AddedValue": 4}]}])")
      .SetLevel(1);
  Service<IStatsManager>().AddNewWeaponStats(blast);
  const AoeDamage zone = Service<IStatsManager>().GetAoeDamage(RocketExplosion);
  // Level 1 includes the first two entries, so 1 and 2 are added to the base; the third entry's 4
  // would make it 17. The levels belong to Rocket but raise the damage of RocketExplosion.
  EXPECT_EQ(zone.Damage.Value, 13);
  EXPECT_EQ(zone.Radius, 2);
  EXPECT_EQ(Service<IWeaponBaseStatManager>().GetWeaponBaseStat(Rocket, Stat::Duration), 1) << "a sum of 0 reads 1";
}

TEST_F(Stats, AChangeIsAnnouncedOnceForEachWeapon) {
  std::vector<WeaponType> heard;
  Service<IStatsManager>().WeaponStatsChanged().Subscribe(&hero, [&](WeaponType type) { heard.push_back(type); });
  Service<IStatsManager>().AddStats({{Uzi, Stat::Size, 1}, {Basic, Stat::Size, 1}, {Uzi, Stat::Speed, 1}});
  // Uzi is changed twice but heard once, and the order is that of first mention.
  EXPECT_THAT(heard, testing::ElementsAre(Uzi, Basic));
}

TEST_F(Stats, CriticalChanceStaysInItsRange) {
  // In each example x is the input and y the result between 2 and 6. An input of 0.5 lies halfway
  // and gives 4, 1 is back at 2, 1.5 gives 4 again, and 3 stops at the upper end.
  for (const Vec2 example : {Vec2(0, 2), Vec2(0.5f, 4), Vec2(1, 2), Vec2(1.5f, 4), Vec2(3, 6)}) {
    EXPECT_EQ(StatsManager::CalcMultipleBetweenRange(2, 6, example.x), example.y) << example.x;
  }
}

TEST_F(Stats, AChanceThatIsNotSetIsNeverMet) {
  EXPECT_FALSE(Service<IChanceManager>().IsChanceMet(ChanceType::BasicGunExtraBullet));
  // A chance above 1 is met for certain, so this check does not depend on luck.
  Service<ChanceManager>().SetChance(ChanceType::BasicGunExtraBullet, 1.5f);
  EXPECT_TRUE(Service<IChanceManager>().IsChanceMet(ChanceType::BasicGunExtraBullet));
}

}  // namespace
}  // namespace run
