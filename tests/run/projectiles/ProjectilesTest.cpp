/*
 * Fires shots through the shared projectiles manager at dummies and gates placed in a live scene,
 * and judges a flight by the hits that the dummies recorded or by the handler that the shot
 * returned. The fixture owns the run and gives every weapon its stats first. Objects of ended
 * shots are used again, so a handler is read for one flight at a time, and hits of fired shots are
 * counted once nothing flies.
 */
#include <gmock/gmock.h>

#include "progress/weapons/WeaponDataSO.h"
#include "run/core/GameClock.h"
#include "run/projectiles/ProjectileDamages.h"
#include "run/projectiles/ProjectilesManager.h"
#include "run/projectiles/ShotTargets.h"
#include "support/Run.h"

namespace {

using namespace run;
using testing::ElementsAre;

/// The game scene before the first touch, where only the test shoots.
class Projectiles : public testing::Test {
 protected:
  Projectiles() {
    for (const WeaponDataSO* weapon : WeaponDataSO::GetAllWeaponsData()) Stats().AddNewWeaponStats(*weapon);
  }

  IStatsManager& Stats() { return run.Service<IStatsManager>(); }
  static int Flying() { return ProjectilesManager::Instance()->ActiveCount(); }

  ShotDummy& Target(float x, float z) {
    GameObject& object = run.Spawn(R"({"layer": 7, "SphereCollider": {"_radius": 0.3}})");
    object.SetPosition({x, 0, z});
    return object.Add<ShotDummy>();
  }

  /// Null for a kind without a template, which the game logs.
  IProjectileDataHandler* Fire(WeaponType type, Vec3 direction = kForward, Vec3 target = Vec3(0)) {
    // Shots start at z -2, so a target at z 0 or beyond lies ahead of one flying forward, and a
    // target at z -3 lies behind it.
    GameObject* shot = ProjectilesManager::Instance()->EnableProjectile(
        type, {{0, 0, -2}, target, direction, ProjectileSpawnData::kWeaponSpeed});
    return shot ? shot->Get<IProjectileDataHandler>() : nullptr;
  }

  void UntilAllHaveLanded() {
    run.Until("every shot to end", [] { return Flying() == 0; });
  }

  support::Run run{{.sections = "{}"}};
};

TEST_F(Projectiles, EveryKindEndsAndItsObjectFliesAgain) {
  for (const WeaponType type : WeaponDataSO::ALL_WEAPONS) {
    if (type == WeaponType::DiamondSuper) continue;
    SCOPED_TRACE(EnumName(type));
    ShotDummy& target = Target(0, 2);
    const IProjectileDataHandler* first = Fire(type, kForward, target.GetPosition());
    // A kind that fires nothing has nothing to reuse; its dummy is put away all the same, so that
    // it cannot take the next kind's hits.
    if (!first) {
      target.Owner().SetActive(false);
      continue;
    }
    UntilAllHaveLanded();
    // The same handler coming back shows that the ended object was reused and no second one made.
    EXPECT_EQ(Fire(type, kForward, target.GetPosition()), first);
    UntilAllHaveLanded();
    // Two flights at the dummy must give two hits or more, except for the two kinds that need only
    // end.
    const bool isAimed = type != WeaponType::HockeyDisc && type != WeaponType::Boomerang;
    EXPECT_GE(Count(target.hits), isAimed ? 2 : 0);
    target.Owner().SetActive(false);
  }
}

TEST_F(Projectiles, AKindWithoutATemplateFiresNothingAndSaysSoOnce) {
  const support::ExpectedLog said("data/run/Projectiles has no row for Knife, so it fires nothing");
  EXPECT_EQ(Fire(WeaponType::Knife), nullptr);
  EXPECT_EQ(Fire(WeaponType::Knife), nullptr);
  EXPECT_EQ(said.Count(), 1);
}

TEST_F(Projectiles, AShotPiercesAsManyAsItsWeaponAllowsAndStopsAtArmour) {
  std::vector<ShotDummy*> row;
  // Radius 0.3 at a spacing of 0.1 makes the spheres overlap, so one move may touch several and
  // the nearer must still be hit first.
  for (int i = 0; i < 4; ++i) row.push_back(&Target(0, 0.1f * static_cast<float>(i)));
  const auto hitCounts = [&] {
    UntilAllHaveLanded();
    std::vector<int> counts;
    for (ShotDummy* target : row) counts.push_back(Count(std::exchange(target->hits, {})));
    return counts;
  };
  Stats().AddStats({{WeaponType::Basic, WeaponStatType::Penetration, 2}});
  Fire(WeaponType::Basic);
  // Two are passed through and the third ends the shot.
  EXPECT_THAT(hitCounts(), ElementsAre(1, 1, 1, 0));
  row[1]->isArmoured = true;
  Fire(WeaponType::Sniper);
  // The armoured second dummy is hurt as well, but lets nothing through.
  EXPECT_THAT(hitCounts(), ElementsAre(1, 1, 0, 0));
}

TEST_F(Projectiles, EachGateSplitsAShotOnce) {
  for (const char* z : {"0", "2"}) {
    run.Spawn(fmt::format(R"({{"layer": 10, "position": [0, 0, {}], "BoxCollider": {{"_size": [5, 1, 0.6]}}}})", z))
        .Add<ShotGate>();
  }
  Fire(WeaponType::Basic);
  int most = 0;
  run.Until("every shot to end", [&] {
    most = std::max(most, Flying());
    return Flying() == 0;
  });
  // One shot becomes 3 at the first gate and 9 at the second; a copy split again by its own gate
  // would push the peak higher.
  EXPECT_EQ(most, 9);
}

TEST_F(Projectiles, AShotThatStraddlesTwoGatesDoesNotBreedWithoutEnd) {
  // The gates reach in to x -0.15 and 0.15 (1.2 less half of 2.1), so a shot along x 0 can touch
  // both at once.
  for (const char* x : {"-1.2", "1.2"}) {
    run.Spawn(fmt::format(R"({{"layer": 10, "position": [{}, 0, 0], "BoxCollider": {{"_size": [2.1, 1, 0.3]}}}})", x))
        .Add<ShotGate>();
  }
  Fire(WeaponType::Sniper);
  run.Run(0.5);
  // This wait is the check: copies that kept splitting would never let the count fall to zero.
  UntilAllHaveLanded();
}

TEST_F(Projectiles, BouncesTurnSlowAndStrengthenAPuck) {
  IProjectileDataHandler& puck = *Fire(WeaponType::HockeyDisc);
  puck.SetMovementVector(kRight);
  const float speed = puck.Speed();
  run.Until(
      "the wall", [&] { return puck.MovementVector() == -kRight; }, 1);
  EXPECT_LT(puck.Speed(), speed);
  EXPECT_GT(puck.Damage(), puck.DamageData().Damage.Value);
  UntilAllHaveLanded();
  EXPECT_EQ(Fire(WeaponType::HockeyDisc)->DamageMultiplier(), 1) << "the next flight starts afresh";
}

TEST_F(Projectiles, DartsBounceOnlyWithTheirUpgrade) {
  const auto comesBack = [&] {
    const IProjectileDataHandler* dart = Fire(WeaponType::Kunai, kRight);
    run.RunGameTime(0.3f);
    const bool hasTurned = dart->MovementVector().x < 0;
    UntilAllHaveLanded();
    return hasTurned;
  };
  EXPECT_FALSE(comesBack());
  Stats().AddStats({{WeaponType::Kunai, WeaponStatType::Custom1, 1}});
  EXPECT_TRUE(comesBack());
}

TEST_F(Projectiles, AChainJumpsToTheNearestAndHitsNobodyTwice) {
  const ShotDummy* targets[] = {&Target(0, 1), &Target(0, 2), &Target(0, -3)};
  Fire(WeaponType::ElectricBouncingDamage);
  UntilAllHaveLanded();
  // From z 1 the second dummy is 1 away and the third 4, so the chain takes the second, and it
  // does not return to the first.
  EXPECT_THAT((std::vector{Count(targets[0]->hits), Count(targets[1]->hits), Count(targets[2]->hits)}),
              ElementsAre(1, 1, 0));
}

TEST_F(Projectiles, ALingeringShotSparesItsTargetBetweenHits) {
  ShotDummy& target = Target(0, 0);
  Collider* const found[] = {target.Owner().Get<Collider>()};
  HitCooldowns cooldowns;
  for (int i = 0; i < 10; ++i) {
    cooldowns.HitAll(found, 1, 1);
    run.RunGameTime(0.25f);
  }
  // Tries come every 0.25 s from 0 to 2.25 s; three hits mean that every fourth landed, at 0, 1
  // and 2 s.
  EXPECT_EQ(Count(target.hits), 3);
}

TEST_F(Projectiles, ShotsStandStillUnderAPauseAndLeaveNothingWhenTheSceneGoes) {
  const Ref<Component> bomb = dynamic_cast<Component*>(Fire(WeaponType::Bomb));
  GameClock::Pause();
  run.Run(1);
  EXPECT_EQ(bomb->Owner().Position().z, -2);
  Scenes::Unload(2);
  run.Step();
  EXPECT_EQ(ProjectilesManager::Instance(), nullptr);
}

}  // namespace
