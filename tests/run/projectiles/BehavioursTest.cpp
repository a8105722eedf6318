// The behaviours and options that the game's own weapons leave out, on templates written here.

#include <gmock/gmock.h>

#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "run/core/Layers.h"
#include "run/core/ObjectPools.h"
#include "run/effects/ParticlesManager.h"
#include "run/projectiles/ProjectileDataHandler.h"
#include "run/projectiles/ProjectilesManager.h"
#include "run/projectiles/ProjectilesPrefabSO.h"
#include "run/projectiles/ShotTargets.h"
#include "run/weapons/FiringRange.h"

namespace run {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

/// Shots deal 10, move 0.5 a tick and have a radius of 0.1. Zones last 2.5 seconds and have a radius of 2.
class ShotBehaviours : public FiringRange {
 protected:
  // The two kinds are only slots: the constructor writes its own data for them, and Use their
  // templates.
  static constexpr WeaponType kShot = WeaponType::Basic;
  static constexpr WeaponType kZone = WeaponType::BombExplosion;

  ShotBehaviours() {
    const WeaponDataSO& shot = WriteWeapon(kShot, R"("_projectileSpeed": 0.5, "_projectileColliderRadius": 0.1)");
    const WeaponDataSO& zone = WriteWeapon(kZone, R"("_damageType": "Area", "_areaRadius": 2, "_duration": 2.5,
        "_haveAoeOnHit": true, "_aoeAmountToSpawnOnHit": 1, "_haveProjectileOnHit": true,
        "_projectileAmountToSpawnOnHit": 2)");
    for (const WeaponDataSO* data : {&shot, &zone}) Service<IStatsManager>().AddNewWeaponStats(*data);
    // Bound before the managers are spawned, so that the pools are there for them.
    Scenes::Active().Services().BindSingle<GamePoolManager, IObjectPoolManager>();
    game.Spawn(R"({"ProjectilesManager": {}, "ParticlesManager": {"_data": "data/run/Particles"}})");
    game.Step();
  }

  /// Ends whatever is out, and makes this the template of the kind.
  void Use(WeaponType type, const std::string& text) {
    // Nothing fired from the previous template may stay out, since the tests count what is active.
    Manager().DisableAllProjectiles();
    const std::string name = fmt::format("test/Shot{}", ++_templates);
    game.device.SetAsset("templates/" + name + ".json", text);
    // The new table holds this one kind only, so going back to the other kind takes another call
    // of Use.
    tables.projectiles = &Write<ProjectilesPrefabSO>("data/" + name, fmt::format(R"({{"type": "ProjectilesPrefabSO",
        "_projectilePrefabs": [{{"ProjectileType": "{}", "Prefab": "templates/{}"}}]}})",
                                                                                 EnumName(type), name));
  }
  // The behaviours are pasted in as further members of the template, so they are written without
  // outer braces.
  ProjectileDataHandler& Fire(std::string_view behaviours, Vec3 start = Vec3(0), Vec3 target = Vec3(0)) {
    Use(kShot, fmt::format(R"({{"ProjectileDataHandler": {{"_weaponType": "Basic"}}, {}}})", behaviours));
    return FireAgain(start, target);
  }
  // Fires the template of the last Fire again and leaves alone what is still out.
  ProjectileDataHandler& FireAgain(Vec3 start = Vec3(0), Vec3 target = Vec3(0)) {
    return *Manager()
                .EnableProjectile(kShot, {start, target, kForward, ProjectileSpawnData::kWeaponSpeed})
                ->Get<ProjectileDataHandler>();
  }
  GameObject& Drop(std::string_view fields, Vec3 start = Vec3(0), Vec3 target = Vec3(0)) {
    Use(kZone, fmt::format(R"({{"AreaDamage": {{"_weaponType": "BombExplosion", {}}}}})", fields));
    return *Manager().EnableProjectile(kZone, {start, target});
  }

  template <class T>
  T& Place(int layer, float z) {
    // The box is 4 wide but only 0.2 deep, so it reaches 0.1 before and behind the z it is given.
    GameObject& object = game.Spawn(fmt::format(R"({{"layer": {}, "BoxCollider": {{"_size": [4, 1, 0.2]}}}})", layer));
    object.SetPosition({0, 0, z});
    return object.Add<T>();
  }
  ShotDummy& Target(float z) { return Place<ShotDummy>(layers::kDamageable, z); }

  static ProjectilesManager& Manager() { return *ProjectilesManager::Instance(); }
  void Tick(int ticks = 1) { game.Step(ticks, Time::kFixedStep); }
  void UntilEnded(double limit) {
    // Copies and zones count as well, so nothing else may be out when a test waits for one flight.
    game.Until(
        "the flight's end", [] { return Manager().ActiveCount() == 0; }, limit);
  }

 private:
  int _templates = 0;
};

TEST_F(ShotBehaviours, AMissileArrivesFromOnItsTargetFromAboveAndWithStepsLongerThanItsReach) {
  // On the target, one above it, and a distance that steps of 0.5 cannot hit: 3.25 lies between 3
  // and 3.5, further from both than the reach of 0.01.
  const struct { float distance, height; } cases[] = {{0, 0}, {3, 1}, {3.25f, 0}};
  for (const auto& example : cases) {
    // Equal minimum and maximum distances fix the target, so the place of arrival is known
    // exactly.
    const auto& missile = Fire(fmt::format(R"("ProjectileMissileMovement": {{"_toSearchForDamageableTarget": false,
        "_minTargetDistance": {0}, "_maxTargetDistance": {0}, "_minDistanceToTarget": 0.01}})",
                                           example.distance),
                               {1, example.height, 1});
    UntilEnded(0.3);
    EXPECT_LT(Distance(missile.Owner().Position(), {1, example.height, 1 + example.distance}), 0.001f);
  }
}

TEST_F(ShotBehaviours, AFastThrowStopsOnItsTargetWaitsAndComesHome) {
  // Not a multiple of the 0.5 step: three steps would make 1.5, so the throw has to be stopped on
  // its target.
  const Vec3 target(0, 0, 1.25f);
  const auto& thrown = Fire(R"("ProjectileMoveToTargetAndReturn": {"_curveSpeedForward": 1, "_curveSpeedBackward": 1,
      "_disableOnReturnEnd": false})",
                            Vec3(0), target);
  // Three ticks are enough to arrive. The other five, and the 15 after the check, must find it
  // waiting there.
  Tick(8);
  EXPECT_EQ(thrown.Owner().Position(), target);
  Tick(15);
  EXPECT_EQ(thrown.Owner().Position(), target);
  Tick(20);
  // It comes home to where the hero is, not to where it was thrown from.
  EXPECT_EQ(thrown.Owner().Position(), hero.CurrentPosition());
  EXPECT_FALSE(thrown.IsDisabled());

  Place<ShotDummy>(layers::kTopBottomBounds, 1);
  const auto& blocked = FireAgain(Vec3(0), {0, 0, 9});
  // Four ticks of 0.5 would carry it no further than 2, so only the jump explains a 9.
  Tick(4);
  EXPECT_EQ(blocked.Owner().Position().z, 9) << "a wall puts it on its target at once";
}

TEST_F(ShotBehaviours, ABoomerangThrownFromAHeightSwingsRoundAndComesBack) {
  const auto& boomerang = Fire(R"("ProjectileBoomerangMovement": {"_targetMinMaxDistanceZ": 4,
      "_durationForward": 1, "_curveForwardAddedX": [[0, 0], [0.5, 1], [1, 0]],
      "_durationBackward": 1, "_curveBackwardAddedX": [[0, 0], [0.5, 1], [1, 0]]})",
                               {0, 1, 0});
  // 25 ticks are half of the one-second way out, where the curve peaks: 2 of the 4 forward and 1
  // to the side. The 50 after it lead to the middle of the way back, which swings to the other
  // side.
  Tick(25);
  EXPECT_LT(Distance(boomerang.Owner().Position(), {1, 0, 2}), 0.2f);
  Tick(50);
  EXPECT_LT(Distance(boomerang.Owner().Position(), {-1, 0, 2}), 0.2f);
  UntilEnded(1);
}

TEST_F(ShotBehaviours, ASweepKeepsItsLaunchDamageAndAnAreaFollowsTheMultiplier) {
  // The multiplier is set after the launch. The sweep still deals its 10, while the area deals 10
  // * 2.5 = 25. The target reaches from 0.9 to 1.1 and the shot stops at 1, inside it, so the
  // sweeps into and out of that point both touch it, which gives the second hit when repeats are
  // allowed.
  const struct {
    const char* damage;
    std::vector<int> hits;
  } cases[] = {
      {R"("ProjectileRaycastDamage": {"_isHealthable": false})", {10}},
      {R"("ProjectileRaycastDamage": {"_isHealthable": false, "_hitTargetOnlyOnce": false})", {10, 10}},
      {R"("ProjectileAreaDamage": {"_damageInterval": 0})", {25}},
  };
  ShotDummy& target = Target(1);
  for (const auto& example : cases) {
    Fire(fmt::format(R"("ProjectileBasicMovement": {{}}, "ProjectileRaycastDetector": {{}}, {})", example.damage))
        .SetDamageMultiplier(2.5f);
    Tick(8);
    // Taking the hits out empties the record for the next case, as the target is shared.
    EXPECT_EQ(std::exchange(target.hits, {}), example.hits) << example.damage;
  }
}

TEST_F(ShotBehaviours, WhatHasPassedTheHeroIsLeftAlone) {
  // Both lie well within the zone's radius of 2 round the hero's place at -2, so only having
  // passed him tells them apart.
  const ShotDummy& beside = Target(-2.1f);
  const ShotDummy& behind = Target(-2.2f);
  Drop(R"("_spawnAtStartPos": true)", {0, 0, -2});
  Tick(3);
  EXPECT_THAT(beside.hits, SizeIs(1));
  EXPECT_THAT(behind.hits, SizeIs(0));
}

TEST_F(ShotBehaviours, AGateSplitsAShotAsItsOptionsSay) {
  // The gate at 2 reaches from 1.9 to 2.1, and a shot from 0 stops at 2, so one that flies on
  // touches it twice and one that is replaced only once. In the last row the start alone keeps the
  // copies, which begin at the gate, from splitting again.
  const struct {
    const char* options;
    float startZ;
    int shots, touches;
  } cases[] = {
      {R"("_multiplyEnableDelay": 0)", 0, 3, 1},
      {R"("_multiplyEnableDelay": 0, "_disableOriginal": false)", 0, 3, 2},
      {R"("_multiplyEnableDelay": 5)", 0, 1, 2},
      {R"("_multiplyEnableDelay": 0, "_preventMultiplyFromSpawnZ": true)", 2, 1, 0},
      {R"("_multiplyEnableDelay": 0, "_preventMultiplyFromSpawnZ": true, "_preventMultiplyFromSameGate": false)", 0, 3,
       1},
  };
  ShotGate& gate = Place<ShotGate>(layers::kGates, 2);
  for (const auto& example : cases) {
    Fire(fmt::format(
             R"("ProjectileBasicMovement": {{}}, "ProjectileRaycastDetector": {{}}, "ProjectileMultiplier": {{{}}})",
             example.options),
         {0, 0, example.startZ});
    // Ten ticks make 5 units, so a shot from either start is well past the gate.
    Tick(10);
    EXPECT_EQ(Manager().ActiveCount(), example.shots) << example.options;
    EXPECT_EQ(std::exchange(gate.touches, 0), example.touches) << example.options;
  }
}

TEST_F(ShotBehaviours, CopiesMayFanRoundTheLaunchDirectionFromScatteredStarts) {
  // Off the 0.5 steps of the flight, so a shot found at exactly 2.15 was moved there.
  const ShotGate& gate = Place<ShotGate>(layers::kGates, 2.15f);
  auto& original = Fire(R"("ProjectileBasicMovement": {}, "ProjectileRaycastDetector": {},
      "ProjectileMultiplier": {"_disableOriginal": false, "_moveToGateZ": true, "_multiplyEnableDelay": 0, "_spread": 0,
      "_copyDirectionFromSpawnData": true, "_deltaX": 0, "_randomOffset": [0, 0.05]})");
  // Turned away after the launch: the copies must still take the launch direction, not this one.
  original.SetMovementVector({0.2f, 0, 1});
  while (gate.touches == 0 && original.Owner().Position().z < 3) Tick();
  EXPECT_EQ(original.Owner().Position().z, 2.15f);

  auto copies = original.Owner().Parent()->GetAllInChildren<ProjectileDataHandler>();
  // The original stays out here and shares the parent with its copies.
  std::erase(copies, &original);
  ASSERT_THAT(copies, SizeIs(2));
  for (const ProjectileDataHandler* copy : copies) {
    EXPECT_EQ(copy->MovementVector(), kForward);
    EXPECT_NEAR(copy->SpawnData().StartPos.z, 2.15f, 0.05f);
  }
  // With no spread and no sideways distance, only the random offset can set the two starts apart.
  EXPECT_NE(copies[0]->SpawnData().StartPos, copies[1]->SpawnData().StartPos);
}

TEST_F(ShotBehaviours, AShotThatWasTooFastEndsAfterItsDelayAndEachFlightSoundsOnce) {
  auto& shot = Fire(R"("ProjectileSoundOnSpawn": {"_soundType": "BombHit"},
      "ProjectileDisableOnReachSpeed": {"_hasMaxSpeed": true, "_maxSpeed": 1, "_delayDisable": 0.2})");
  // Twice the delay of 0.2 seconds at a speed of 0.5, below the limit, does not end it.
  Tick(20);
  shot.SetSpeed(1);
  Tick(5);
  // Slowing down does not call off the end: the delay runs on from when the limit of 1 was
  // reached.
  shot.SetSpeed(0);
  EXPECT_FALSE(shot.IsDisabled());
  UntilEnded(0.2);

  // The pool returns the same object, so the 20 ticks below also show that the earlier speeding is
  // forgotten. The sounds at the end are one for each of the two flights.
  EXPECT_EQ(&FireAgain(), &shot);
  Tick(20);
  EXPECT_FALSE(shot.IsDisabled());
  EXPECT_THAT(screens.sounds, ElementsAre(GameSoundType::BombHit, GameSoundType::BombHit));
}

TEST_F(ShotBehaviours, ALongZoneStandsWhereItIsToldAndSparesItsTargetsUnlessToldNotTo) {
  ShotDummy& target = Target(5);
  // Start and target lie far apart, so the place shows which of them was used. The second drop
  // swaps them and has its height replaced by the ground's.
  EXPECT_EQ(Drop(R"("_spawnAtStartPos": true)", {0, 1, 4}, {0, 0, -9}).Position(), Vec3(0, 1, 4));
  UntilEnded(3);
  EXPECT_THAT(std::exchange(target.hits, {}), SizeIs(3));

  const char* relentless =
      R"("_toSetY": true, "_groundY": 2, "_excludeLastHitTargets": false, "_damageInterval": 0.29)";
  EXPECT_EQ(Drop(relentless, {0, 0, -9}, {0, 1, 4}).Position(), Vec3(0, 2, 4));
  UntilEnded(3);
  // Hits at 0, 0.29 and so on up to 8 * 0.29 = 2.32 make nine within the 2.5 seconds. A tenth
  // would fall at 2.61.
  EXPECT_THAT(target.hits, SizeIs(9));
}

TEST_F(ShotBehaviours, AZonePlaysItsParticlesWhenAndAsLargeAsItIsTold) {
  // The size follows the zone's radius of 2, times the ratio if there is one: 2 * 3 = 6. It stays
  // at 1 when the radius goes to the sub-emitter instead.
  const struct {
    const char* options;
    int atOnce, afterThreeHits;
    float size;
  } cases[] = {
      {R"("_playParticleOnHit": true)", 0, 1, 1},
      {R"("_playParticleOnHit": true, "_playParticleOnce": false)", 0, 4, 1},
      {R"("_playParticleOnStart": true, "_setParticleSize": true)", 1, 1, 2},
      {R"("_setSubEmiterRadius": true, "_setParticleSize": true)", 0, 1, 1},
      {R"("_emitSingleParticle": false, "_setParticleSize": true, "_sizeRatio": 3)", 0, 1, 6},
  };
  Target(0);
  for (const auto& example : cases) {
    // A new manager for each case, so that particles and sizes left by the last one do not count.
    game.Spawn(R"({"ParticlesManager": {"_data": "data/run/Particles"}})");
    const ParticleSystem& system = *ParticlesManager::Instance().GetParticleSystem(ParticleType::RocketExplosion);
    // With no interval each tick is a hit, so the three ticks below are the three hits.
    Drop(fmt::format(R"("_useParticles": true, "_particleEffect": "RocketExplosion", "_damageInterval": 0, {})",
                     example.options));
    EXPECT_EQ(system.ParticleCount(), example.atOnce) << example.options;
    Tick(3);
    EXPECT_EQ(system.ParticleCount(), example.afterThreeHits) << example.options;
    EXPECT_EQ(system.StartSizeMultiplier(), example.size) << example.options;
  }
}

TEST_F(ShotBehaviours, AChainStaysDrawnUntilThereIsANewOne) {
  Use(kZone, R"({"BouncingDamage": {"_weaponType": "BombExplosion", "_lineRenderers": ["Line"], "_maxRandomOffset": 0},
      "children": {"Line": {"LineRenderer": {}}}})");
  for (const float z : {0.8f, 1.6f, 2.4f}) Target(z);
  // The line may still be inactive at this point, and the lookup has to find it all the same.
  const auto& line = *Manager().EnableProjectile(kZone, {})->GetInChildren<LineRenderer>(Inactive::Include);
  Tick(10);
  ASSERT_EQ(line.PointCount(), 3);
  // The points are the zone itself, 0.8 and 1.6. The target at 2.4 is not in the chain.
  EXPECT_EQ(line.Point(2).z, 1.6f);

  // At 0.5 from the zone this one is nearer than the target at 0.8, so the next chain goes to it.
  // From there the nearest other is 1.3 away, and the line ends after two points.
  Target(-0.5f);
  Tick(10);
  ASSERT_EQ(line.PointCount(), 2);
  EXPECT_EQ(line.Point(1).z, -0.5f);
}

}  // namespace
}  // namespace run
