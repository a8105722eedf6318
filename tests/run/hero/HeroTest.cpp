/*
 * The tests drive the hero through a whole simulated run: a finger moves it, events and services
 * act on it, and game time is advanced between checks. Each builds support::Run with the sections,
 * save or replaced content it needs, and these have to be given up front because the hero is set
 * up while the run is created. Pausing GameClock while real time goes on separates what follows
 * game time from what does not.
 */
#include "engine/graphics/WorldText.h"
#include "progress/gamedata/GameData.h"
#include "progress/heroes/PlayerCharacterDataSO.h"
#include "run/core/Player.h"
#include "run/core/RunState.h"
#include "run/core/Weapon.h"
#include "run/hero/PlayerWeaponsInstanceCreator.h"
#include "support/Bot.h"
#include "support/Run.h"

namespace run {
namespace {

using enum GameEventType;

Vec3 HeroPosition(const support::Run& run) { return run.Service<IPlayerHealth>().CurrentPosition(); }

TEST(Hero, EachOneCarriesTheWeaponsThatTheMenuShows) {
  for (const auto& kind : Enumerators<PlayerCharacterType>()) {
    if (kind.value == PlayerCharacterType::None) continue;
    SCOPED_TRACE(kind.name);
    // The chosen character is written to the save before the run exists, so each kind needs a new
    // run.
    support::Run run(
        {.sections = "{}", .prepareSave = [&] { GameData::SetPlayer_Character(static_cast<int>(kind.value)); }});
    const PlayerCharacterDataSO& data = *PlayerCharacterDataSO::GetPlayerCharacterData(kind.value);
    const IPlayerWeaponsManager& weapons = run.Service<IPlayerWeaponsManager>();
    ASSERT_EQ(weapons.GetAllWeapons().size(), 2);
    // Addresses are compared, so the weapon must use the same data object that the character
    // lists, not one that merely looks alike.
    EXPECT_EQ(&weapons.GetAllWeapons()[0]->Data(), data.WeaponBasic());
    EXPECT_EQ(&weapons.GetSuperWeapon()->Data(), data.WeaponSuper());
    EXPECT_EQ(run.CountOf(PlayerSpawned), 1);

    run.Start();
    run.Run(1);
    run.Move({0.7f, 0.3f});
    run.Step(5);
    run.Picture(fmt::format("hero_{}", kind.name));
  }
}

TEST(Hero, MayStartUnarmedAndChooseAWeapon) {
  // The hero template is replaced by one that starts without weapons and may carry one. Having
  // none must not count as having reached that limit.
  support::Run run({.sections = "{}", .content = {{"templates/heroes/Square", R"({"extends": "templates/heroes/Circle",
      "PlayerWeaponsInstanceCreator": {"_toChooseInitialWeapon": true, "_maxWeapons": 1}})"}}});
  const IPlayerWeaponsManager& weapons = run.Service<IPlayerWeaponsManager>();
  EXPECT_TRUE(weapons.GetAllWeapons().empty());
  EXPECT_FALSE(weapons.IsReachedMaxWeapons());
  run.Raise(PickupSuperCharge);
  // The super charge leads to a choice of cards, and the bot plays on until one has been added.
  // That single weapon reaches the limit of 1.
  support::Bot(run).PlayUntil(
      "the first card", [&] { return run.CountOf(UpgradeAdded) == 1; }, 10);
  EXPECT_TRUE(weapons.IsReachedMaxWeapons());
}

TEST(Hero, RefusesASecondWeaponOfAKindItCarries) {
  // The message is expected from the creation of the run, so it has to be declared first.
  const support::ExpectedLog log("The hero already carries Bomb");
  support::Run run({.sections = "{}", .content = {{"templates/heroes/Square", R"({"extends": "templates/heroes/Circle",
      "PlayerWeaponsInstanceCreator": {"_initialWeapons": ["Bomb", "Bomb", "BombSuper"]}})"}}});
  const IPlayerWeaponsManager& weapons = run.Service<IPlayerWeaponsManager>();
  EXPECT_EQ(weapons.GetAllWeapons().size(), 2);
  // The weapon objects are counted as well as the list, since a refused weapon could be missing
  // from the list and still hang on the hero.
  EXPECT_EQ(run.Find<PlayerWeaponsInstanceCreator>().Owner().GetAllInChildren<Weapon>().size(), 2);
}

TEST(Hero, FollowsTheFingerEquallyFarOnEveryScreenAndStaysOnTheRoad) {
  for (const IVec2 screen : {IVec2(360, 640), IVec2(1440, 3120)}) {
    support::Run run({.sections = "{}"});
    run.device.SetScreen(screen);
    // The screen is changed after the run was created, and one step lets the change take effect
    // before any touch.
    run.Step();
    run.Start();
    run.Move({0.7f, 0.3f});
    run.Step(3);
    // The hero leans towards its movement in the first steps and is upright again once it has
    // arrived.
    EXPECT_GT(run.Find("Lean").Forward().x, 0.1f);
    run.Run(1);
    EXPECT_NEAR(HeroPosition(run).x, 1.21f, 0.01f);
    EXPECT_NEAR(run.Find("Lean").Forward().x, 0, 0.01f);

    // At the scale of the first move, where 0.7 of the width gave 1.21, this finger would put the
    // hero near -2.7. The road holds it at -2.
    run.Move({0.05f, 0.3f});
    run.Run(1);
    EXPECT_NEAR(HeroPosition(run).x, -2, 0.001f);
  }
}

TEST(Hero, CatchesUpAfterAPauseAndPassesObstaclesOnlyInAStarRush) {
  support::Run run({.sections = "{}"});
  // The obstacle stands at 0.6 on the hero's own line, between it and the place the finger points
  // to. Without a star rush the hero does not start to move at all.
  run.Spawn(R"({"layer": 7, "position": [0.6, 0, -2], "SphereCollider": {"_radius": 0.2}, "ObstacleCollider": {}})");
  run.Start();
  run.Move({0.8f, 0.3f});
  run.Run(0.5);
  EXPECT_EQ(HeroPosition(run).x, 0);

  run.Raise(StarRushStart);
  // The rush has already begun, so in this half second the pause alone holds the hero back.
  // Afterwards it goes through the obstacle to where the finger has been waiting.
  GameClock::Pause();
  run.Run(0.5);
  EXPECT_EQ(HeroPosition(run).x, 0);
  GameClock::Resume();
  run.Run(0.5);
  EXPECT_GT(HeroPosition(run).x, 1.7f);
  run.Picture("hero_star_rush");
}

TEST(Hero, SwipingIntoTheSideOfAnObstacleSlidesAlongItUnhurt) {
  for (const char* obstacle : {"Barrier", "Rock"}) {
    SCOPED_TRACE(obstacle);
    // Weapons are disabled so that the hero cannot shoot the obstacle away.
    support::Run run({.sections = R"({"_toDisableWeapons": true, "_toSpawnPickables": false})"});
    GameObject& block =
        run.Spawn(fmt::format(R"({{"extends": "templates/enemies/obstacles/{}", "position": [1, 0, -2]}})", obstacle));
    run.Start();
    run.RunGameTime(1);
    run.Move({0.95f, 0.3f});
    run.Run(0.2);
    EXPECT_LT(HeroPosition(run).x, 0.25f);

    // Until now the block stood still beside the hero and held it near the middle. On the normal
    // lane it is carried past, which frees the way to the finger, and the contact along its side
    // must cost no health.
    block.SetParent(&run.Service<ILanesManager>().LaneNormal());
    run.RunGameTime(1);
    EXPECT_GT(HeroPosition(run).x, 1.9f);
    EXPECT_EQ(run.CountOf(PlayerTakenDamage), 0);
  }
}

TEST(Hero, OneThatArrivesUnderAPauseIsArmedWhenItEnds) {
  support::Run run({.sections = "{}"});
  GameClock::Pause();
  const GameObject& hero = run.Spawn(R"({"extends": "templates/heroes/Circle"})");
  // The hero is spawned under a pause and gets its weapons when the clock resumes. The second
  // round would double the count to 4 if each resume armed it again.
  for (int pause = 0; pause < 2; ++pause) {
    GameClock::Pause();
    run.Step();
    GameClock::Resume();
  }
  EXPECT_EQ(hero.GetAllInChildren<Weapon>().size(), 2);
}

TEST(Hero, ObeysTheRulesOfItsSection) {
  // All four rules are set in one section, and the finger, jump and hit that follow each try to
  // break one of them.
  support::Run run({.sections = R"({"_toDisablePlayerMovement": true, "_isPlayerInvulnerable": true,
                                    "_toDisableWeapons": true, "_toEnableAutoShoot": true})"});
  run.Start();
  run.Move({0.9f, 0.3f});
  run.Service<IPlayerJump>().Jump();
  run.RunGameTime(3);
  run.Service<IPlayerHealth>().TakeDamage(1);
  EXPECT_EQ(HeroPosition(run).x, 0);
  EXPECT_EQ(run.CountOf(PlayerTakenDamage), 0);
  EXPECT_TRUE(run.Service<IPlayerWeaponsManager>().IsWeaponsDisabled().Value());
  EXPECT_TRUE(run.Service<IPlayerWeaponsManager>().IsAutoShootEnabled().Value());
}

TEST(Hero, IsSafeForASecondAfterAHitAndDiesOnce) {
  support::Run run({.sections = "{}"});
  IPlayerHealth& health = run.Service<IPlayerHealth>();
  run.Start();
  run.RunGameTime(1);
  // The hero starts with 3 hearts and now has 5, so 4 are left after the first hit. The second,
  // about half a second later, is ignored.
  health.IncreaseMaxHealth(2);
  health.TakeDamage(1);
  run.Step(2);
  run.Picture("hero_hurt");
  run.RunGameTime(0.5f);
  health.TakeDamage(1);
  EXPECT_EQ(health.CurrentHealth(), 4);
  EXPECT_EQ(run.Find<WorldText>("Square/Health").Text(), "4");

  run.RunGameTime(0.6f);
  // More than a second has passed since the first hit, so this one counts. It takes 9 from 4
  // hearts and must stop at 0, and the next one must not report a second death.
  health.TakeDamage(9);
  health.TakeDamage(9);
  EXPECT_EQ(health.CurrentHealth(), 0);
  EXPECT_EQ(run.CountOf(PlayerDied), 1);
  // Just the two hits that cost health are reported; the ignored ones leave no entry.
  EXPECT_EQ(run.Analytics("player_taken_damage").size(), 2);

  // Reviving gives 3 hearts, although the maximum has been raised to 5.
  run.Raise(ReviveClaimed);
  EXPECT_EQ(health.CurrentHealth(), 3);
}

TEST(Hero, HealsAShareOfItsMaximumAndKeepsHeartsBeyondIt) {
  support::Run run({.sections = "{}"});
  IPlayerHealth& health = run.Service<IPlayerHealth>();
  health.IncreaseMaxHealth(2);
  const struct {
    int before;
    float share;
    int after;
  } cases[] = {{1, 0, 2}, {1, 0.5f, 3}, {1, 0.7f, 5}, {4, 1, 5}, {7, 0.2f, 7}};
  for (const auto& [before, share, after] : cases) {
    // The difference may be negative, which takes hearts away, and it may lift the hero above its
    // maximum, as the last case needs.
    health.AddHealthPoints(before - health.CurrentHealth());
    health.RecoverHealth(share);
    EXPECT_EQ(health.CurrentHealth(), after) << before << " and " << share;
  }
}

TEST(Hero, StaysSafeFromOneStarRushIntoTheNextAndASecondBeyond) {
  support::Run run({.sections = "{}"});
  IPlayerHealth& health = run.Service<IPlayerHealth>();
  run.Start();
  run.Raise(StarRushStart);
  run.Raise(StarRushEnd);
  run.RunGameTime(0.5f);
  run.Raise(StarRushStart);
  // The second of safety after the first rush runs out halfway through this one. Its end must not
  // remove the protection that the second rush gives.
  run.RunGameTime(1);
  run.Raise(StarRushEnd);
  run.RunGameTime(0.8f);
  // At 0.8 seconds after the second rush the hero is still safe. At 1.1 seconds the same hit takes
  // a heart.
  health.TakeDamage(1);
  EXPECT_EQ(health.CurrentHealth(), 3);
  run.RunGameTime(0.3f);
  health.TakeDamage(1);
  EXPECT_EQ(health.CurrentHealth(), 2);
}

TEST(Hero, JumpsOutOfReachHangsUnderAPauseAndComesBackToItsLine) {
  support::Run run({.sections = "{}"});
  const Reactive<bool>& isDisarmed = run.Service<IPlayerWeaponsManager>().IsWeaponsDisabled();
  run.Start();
  run.RunGameTime(1);
  // The rock is 1.2 to the side and ahead of the hero, out of its direct path. It is still there
  // during the jump and gone 1.2 seconds after the start.
  const GameObject& rock = run.Spawn(R"({"extends": "templates/enemies/obstacles/Rock", "position": [1.2, 0, -0.4],
                                         "EnemyNonStackHealth": {"_isHealthMaxHits": false}})");
  run.Service<IPlayerJump>().Jump();
  run.RunGameTime(0.5f);
  // A second jump in the air is tried together with a hit. The hit must not reach the hero, whose
  // weapons are disabled while it is up.
  run.Service<IPlayerJump>().Jump();
  run.Service<IPlayerHealth>().TakeDamage(1);
  EXPECT_EQ(run.CountOf(PlayerTakenDamage), 0);
  EXPECT_TRUE(isDisarmed.Value());

  GameClock::Pause();
  // The figure is read rather than the hero's own position, as it is the part that rises. It must
  // hang at exactly this point for two seconds of real time.
  const Vec3 inTheAir = run.Find("Square/Figure").Position();
  EXPECT_GT(inTheAir.y, 1);
  run.Run(2);
  EXPECT_EQ(run.Find("Square/Figure").Position(), inTheAir);
  EXPECT_TRUE(rock.IsActive());
  GameClock::Resume();

  run.RunGameTime(0.7f);
  EXPECT_FALSE(rock.IsActive());
  EXPECT_FALSE(isDisarmed.Value());

  GameClock::Pause();
  // The hero has landed ahead of its line at -2 and is still returning. This second pause shows
  // that the way back also follows game time.
  const float onTheWayBack = HeroPosition(run).z;
  EXPECT_GT(onTheWayBack, -1.5f);
  run.Run(2);
  EXPECT_EQ(HeroPosition(run).z, onTheWayBack);
  GameClock::Resume();
  run.RunGameTime(1.3f);
  EXPECT_NEAR(Distance(run.Find("Square/Figure").Position(), Vec3(0, 0, -2)), 0, 0.001f);
}

}  // namespace
}  // namespace run
