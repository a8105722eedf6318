/*
 * Fires one weapon at a time and checks what leaves it, using duds in place of real projectiles.
 * Fire() spawns the weapon and taps the finger; each shot comes from the pool that Launches
 * provides, and on being enabled it takes its spawn data from the queue of ProjectilesManager and
 * records it. The tests then read `launches`, which Fire() empties, so results must be read before
 * the next call. The laser is judged by its line and by the damage that PaperTarget adds up.
 */
#include <gmock/gmock.h>

#include "engine/graphics/LineRenderer.h"
#include "run/core/Damage.h"
#include "run/core/Weapon.h"
#include "run/projectiles/ProjectilesManager.h"
#include "run/projectiles/ProjectilesPrefabSO.h"
#include "run/weapons/FiringRange.h"
#include "support/ExpectedLog.h"

namespace run {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

// Adds up damage and stays damageable however much it takes, so the total after an attack is all
// that the attack dealt.
class PaperTarget final : public Component, public IDamageable {
 public:
  // Made of x and z, so two targets on one spot would share an id; the tests give each its own
  // place.
  std::string GetId() const override { return fmt::format("{} {}", GetPosition().x, GetPosition().z); }
  bool IsDamageable() const override { return true; }
  bool IsImmuneToPenetration() const override { return false; }
  void TakeDamage(int damage) override { damageTaken += damage; }
  TargetPriority GetTargetPriority() const override { return TargetPriority::Normal; }
  Vec3 GetPosition() const override { return Owner().Position(); }

  int damageTaken = 0;
};
REGISTER(PaperTarget)

/// A pool of duds, which only note how they were launched.
struct Launches final : Object, IObjectPoolManager {
  struct Dud final : Component {
    // Runs when the shot is switched on. By then `pool` must be set and the spawn data must be
    // waiting in the queue of WeaponType::Basic.
    void OnEnable() override {
      pool->shots.push_back(ProjectilesManager::Instance()->GetProjectileDataFromQueue(WeaponType::Basic));
      pool->frames.push_back(Time::FrameCount());
    }
    Launches* pool = nullptr;
  };

  void FillObjectPool(const GameObject*, int) override {}
  void IncreaseObjectPool(const GameObject*, int) override {}
  GameObject* GetPooledObject(const GameObject* original) override {
    // Made inactive so that OnEnable cannot run before `pool` is set; whoever asked for the shot
    // switches it on.
    GameObject& shot = InstantiateInactive(*original);
    shot.Add<Dud>().pool = this;
    return &shot;
  }

  std::vector<ProjectileSpawnData> shots;
  // Runs parallel to `shots`: entry i is the frame in which shot i was enabled.
  std::vector<std::int64_t> frames;
};

class Attack : public FiringRange {
 protected:
  Attack() {
    game.device.SetAsset("templates/Shot.json", "{}");
    tables.projectiles = &Write<ProjectilesPrefabSO>("data/Shots", R"({"type": "ProjectilesPrefabSO",
        "_projectilePrefabs": [{"ProjectileType": "Basic", "Prefab": "templates/Shot"}]})");
    Scenes::Active().Services().Bind<IObjectPoolManager>(launches);
    game.Spawn(R"({"ProjectilesManager": {}})");
    // A reload of 100 against a duration of 1 keeps a second attack out of a test, unless the test
    // ends the cooldown itself.
    WriteWeapon(WeaponType::Basic, R"("_triggerType": "OnFingerHold", "_reloadDuration": 100, "_duration": 1)");
  }

  /// Starts one attack of a new weapon that stands at the origin.
  Weapon& Fire(std::string_view type, int amount, std::string_view fields = "") {
    if (_weapon) _weapon->Owner().Destroy();
    launches.shots.clear();
    launches.frames.clear();
    // Stats outlive the weapon, so only the difference from the last amount is added: after a call
    // with 4, a call with 7 adds 3, and one with 2 then adds -5.
    Service<IStatsManager>().AddStats({{WeaponType::Basic, WeaponStatType::AmountPerShot,
                                        static_cast<float>(amount - std::exchange(_amount, amount))}});
    _weapon = &game.Spawn<Weapon>(fmt::format(R"({{"{}": {{"_dataWeapon": "data/weapons/Basic"{}{}}},
        "children": {{"Beam": {{"active": false, "LineRenderer": {{}}}}}}}})",
                                              type, fields.empty() ? "" : ", ", fields));
    game.Step();
    game.Press(Vec2(0.5f));
    game.Lift();
    return *_weapon;
  }
  PaperTarget& Target(float x, float z) {
    return game.Spawn<PaperTarget>(
        fmt::format(R"({{"layer": 7, "position": [{}, 0, {}], "SphereCollider": {{"_radius": 0.3}},
        "PaperTarget": {{}}}})",
                    x, z));
  }
  // Degrees from straight ahead, +z, growing towards +x: a direction of (1, 0, 0) gives 90 and
  // (-1, 0, 0) gives -90.
  std::vector<float> Angles() const {
    std::vector<float> angles;
    for (const auto& shot : launches.shots) angles.push_back(Degrees(std::atan2(shot.Direction.x, shot.Direction.z)));
    return angles;
  }

  Launches launches;

 private:
  Ref<Weapon> _weapon;
  int _amount = 1;
};

// The number of angles is also the number of projectiles asked for. Seven in bursts leave as 3, 3
// and 1, and the last one takes the first place of the fan, -2.5. Six in ping-pong go out in steps
// of 2.5 and come back between those paths, at 3.75, 1.25 and -1.25.
TEST_F(Attack, EachWeaponClassLaysOutItsFan) {
  const struct {
    const char* type;
    const char* fields;
    std::vector<float> angles;
  } cases[] = {
      {"ProjectileBasedWeapon", "", {0}},
      {"ProjectileBasedWeapon", "", {-2.5f, 2.5f}},
      {"ProjectileBasedWeapon", "", {-5, -1.67f, 1.67f, 5}},
      {"ProjectileBasedWeapon", R"("_isDividedToBursts": true)", {-2.5f, 0, 2.5f, -2.5f, 0, 2.5f, -2.5f}},
      {"ProjectileBasedWeapon", R"("_isDividedToBursts": true, "_maxProjectilesPerBurst": 1)", {0, 0}},
      {"ProjectilePingPongSpreadWeapon", "", {-2.5f, 0, 2.5f, 3.75f, 1.25f, -1.25f}},
      {"ProjectilePingPongSpreadWeapon", "", {0, 0, 0}},
      {"ProjectileSideSwitcherWeapon", "", {90, -90, 90}},
      {"ProjectileSideSwitcherWeapon", "", {0}},
  };
  for (const auto& example : cases) {
    const Weapon& weapon = Fire(example.type, Count(example.angles), example.fields);
    game.Until("the attack's end", [&] { return weapon.IsOnCooldown(); });
    EXPECT_THAT(Angles(), Pointwise(FloatNear(0.01f), example.angles)) << example.type << " " << example.fields;
  }
}

TEST_F(Attack, ABurstLeavesTogetherSideBySideAndTheNextWaitsForTheClock) {
  Fire("ProjectileBasedWeapon", 4, R"("_isDividedToBursts": true, "_maxProjectilesPerBurst": 2,
      "_hasDelayBetweenProjectiles": false, "_xDistanceBetweenProjectiles": 1)");
  // Stopped before the second pair leaves, so the run that follows must keep the count at 2.
  GameClock::Pause();
  game.Run(1);
  ASSERT_EQ(Count(launches.shots), 2);
  EXPECT_EQ(launches.frames[0], launches.frames[1]);
  EXPECT_EQ(launches.shots[0].StartPos.x, -0.5f);
  EXPECT_EQ(launches.shots[1].StartPos.x, 0.5f);
  GameClock::Resume();
  game.Step();
  EXPECT_EQ(Count(launches.shots), 4);
}

TEST_F(Attack, AimedAttacksTakeEachEnemyOnceThenOpenGround) {
  const Vec3 far = Target(1, 6).GetPosition();
  const Vec3 near = Target(-1, 4).GetPosition();
  for (const char* type : {"ProjectileTargetedWeapon", "AreaDamageWeapon"}) {
    SCOPED_TRACE(type);
    Weapon& weapon = Fire(type, 3);
    EXPECT_FALSE(weapon.IsOnCooldown());
    // Longer than the attack's duration of 1, so all three shots are out before the second attack
    // is forced.
    game.Run(1.1);
    game.Press(Vec2(0.5f));
    // The finger is already down when the cooldown ends, so the held trigger starts a second
    // attack, whose first shot is shots[3].
    weapon.ForceEndCooldown();
    game.Lift();
    ASSERT_GE(Count(launches.shots), 4);
    EXPECT_EQ(launches.shots[0].StartPos, near);
    EXPECT_EQ(launches.shots[1].TargetPos, far);
    // Between 1.5 and 3 from the origin. The enemies stand about 4.1 and 6.1 away, so this shot is
    // aimed at neither.
    EXPECT_NEAR(Length(launches.shots[2].TargetPos), 2.25, 0.75);
    EXPECT_EQ(launches.shots[3].TargetPos, near) << "the next attack starts afresh";
  }
}

TEST_F(Attack, AnAttackWithNoRunUnderWayEndsOnlyItsOwnHook) {
  GameObject& manager = game.Find<ProjectilesManager>().Owner();
  manager.SetActive(false);
  for (const char* type : {"ProjectileBasedWeapon", "AreaDamageWeapon"}) {
    SCOPED_TRACE(type);
    const support::ExpectedLog fault("an empty reference was followed");
    Fire(type, 1);
    game.Run(0.5);
    EXPECT_TRUE(launches.shots.empty());
  }
  manager.SetActive(true);
  Fire("ProjectileBasedWeapon", 1);
  EXPECT_EQ(Count(launches.shots), 1) << "the game goes on";
}

TEST_F(Attack, TheBeamStopsAtTheLastEnemyThatItPierces) {
  std::vector<PaperTarget*> column;
  // Spawned from the farthest to the nearest, but each goes in at the front: column[0] stands at z
  // 2 and column[6] at z 8.
  for (const float z : {8, 7, 6, 5, 4, 3, 2}) column.insert(column.begin(), &Target(0, z));
  // With a radius of 0.3 its edge reaches x 0.2, just clear of the line x = 0 along which the
  // column stands.
  const PaperTarget& aside = Target(0.5f, 1);
  Service<IStatsManager>().AddStats({{WeaponType::Basic, WeaponStatType::Penetration, 1.5f}});
  game.Run(0.5);

  const Weapon& laser = Fire("LaserWeapon", 1, R"("_lineRenderer": "Beam")");
  const LineRenderer& beam = game.Find<LineRenderer>();
  game.Run(0.5);
  EXPECT_TRUE(beam.IsActiveAndEnabled());
  // The place of column[1], the second enemy and the last to be hurt.
  EXPECT_EQ(beam.Point(1).z, 3);
  game.Run(2);
  EXPECT_FALSE(beam.IsActiveAndEnabled());
  EXPECT_TRUE(laser.IsOnCooldown());
  EXPECT_THAT((std::array{column[0]->damageTaken, column[1]->damageTaken, column[2]->damageTaken, aside.damageTaken}),
              ElementsAre(40, 40, 0, 0));
}

}  // namespace
}  // namespace run
