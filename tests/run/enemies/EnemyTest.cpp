/*
 * These tests spawn enemies, props and carriers into a fresh Field, strike them with TakeDamage,
 * OnDeath or contact, and check what is left. Form and Lone go through real formations, so pooled
 * enemies come back with state from an earlier life, and several tests depend on getting the very
 * same object again. Health is read straight after a hit, while displays and delayed effects are
 * read after Run or RunGameTime has let time pass. Many tests kill, revive and kill again to show
 * that nothing leaks from one life to the next.
 */
#include "Field.h"
#include "engine/graphics/WorldText.h"
#include "engine/physics/Collider.h"
#include "run/core/GameClock.h"
#include "run/effects/StackItem.h"
#include "run/enemies/StackControllers.h"
#include "run/enemies/behaviours/DamageToPlayer.h"
#include "run/enemies/behaviours/EnvironmentalProjectile.h"
#include "run/enemies/behaviours/PickableDrops.h"
#include "run/enemies/health/EnemyNonStackHealth.h"
#include "run/enemies/health/InfiniteHealth.h"

namespace {

using namespace run;
using enum EnemyType;
using support::Field;

int Chips(const Component& enemy) { return Count(enemy.Owner().GetAllInChildren<StackItem>()); }
std::string Label(const Component& enemy) { return enemy.Owner().GetInChildren<WorldText>()->Text(); }

// Ten chips of 10 health, the default of Form, make 100. The chips left are the health divided by
// 10 and rounded up: 95 still needs 10 chips, 90 needs 9, 41 needs 5, and the last point of health
// keeps one chip.
TEST(Enemy, AStackShedsAChipForEachWholeChipOfHealthLost) {
  Field game;
  EnemyStackHealth& enemy = game.Lone(Basic, 10);
  for (const auto& [health, chips] : {std::pair{95, 10}, {90, 9}, {41, 5}, {1, 1}}) {
    // The damage is worked out from the present health so that each row lands exactly on its
    // number: 100 to 95 takes 5, 90 to 41 takes 49. The rows build on one another and must stay in
    // falling order.
    enemy.TakeDamage(enemy.CurrentHealth() - health);
    game.Run(0.3);
    EXPECT_EQ(Chips(enemy), chips) << health;
    EXPECT_EQ(Label(enemy), std::to_string(health));
    // The top piece sits 0.1 higher for each chip after the first, so 9 chips put it at 0.8 and a
    // single chip at 0.
    EXPECT_NEAR(enemy.Owner().Find("Top")->LocalPosition().y, 0.1 * (chips - 1), 1e-4);
  }
}

// The controller is driven directly here, without the health component, to reach a column of zero
// chips, which a living stack would not show.
TEST(Enemy, AnEmptyColumnHasNoChipToShed) {
  Field game;
  auto& column = *game.Lone(Basic, 2).Owner().GetInChildren<PooledStackController>();
  int shed = 0;
  column.StackDecreased.Subscribe(&column, [&] { ++shed; });
  column.Init(0, kWhite);
  column.DecreaseStack();
  EXPECT_EQ(shed, 0);
  column.Init(3, kWhite);
  // Going from 3 chips to 1 raises StackDecreased once per chip, so two in all. The count is read
  // after half a second because the chips need time to go.
  column.UpdateStackAmount(1);
  game.Run(0.5);
  EXPECT_EQ(shed, 2);
  EXPECT_EQ(column.GetStackAmount(), 1);
}

// The formation has two members, so one death is half of the kills. A second deadly hit on the
// same enemy must add neither an event nor a share.
TEST(Enemy, DiesOnceAndComesBackFromThePoolAsNew) {
  Field game;
  EnemyStackHealth& enemy = *Field::Stacks(game.Form("Pair", Field::Many(2)))[0];
  const std::string id = enemy.GetId();
  enemy.TakeDamage(1000);
  enemy.TakeDamage(1000);
  EXPECT_EQ(game.CountOf(GameEventType::EnemyKilled), 1);
  EXPECT_FLOAT_EQ(game.Service<IKillCounter>().GetKillPercent(), 0.5f);
  EXPECT_FALSE(enemy.Owner().IsActive());

  // Addresses are compared because the rest of the test means something only if the pool hands
  // back the enemy that has just died.
  ASSERT_EQ(&game.Lone(Basic, 6), &enemy);
  game.Run(0.3);
  // A new life gets a new id, so whatever remembers the old one cannot take the reused object for
  // the same enemy.
  EXPECT_NE(enemy.GetId(), id);
  EXPECT_TRUE(enemy.IsDamageable() && enemy.Owner().Get<Collider>()->IsActiveAndEnabled());
  EXPECT_EQ(enemy.CurrentHealth(), 60);
  EXPECT_EQ(Chips(enemy), 6);
}

TEST(Enemy, AHitBelowZeroTakesNothingAndGivesNothingBack) {
  Field game;
  EnemyStackHealth& stack = game.Lone(Basic, 10);
  // Plain subtraction would lift the health from 100 to 1030, so this shows that a negative hit is
  // dropped and does not heal.
  stack.TakeDamage(-930);
  auto& plain = *game.Spawn(R"({"EnemyNonStackHealth": {}})").Get<EnemyNonStackHealth>();
  plain.Init(5, 0, nullptr, kWhite);
  plain.TakeDamage(-1);
  // The casts give both list entries one type, without which the loop could not deduce its list.
  for (const EnemyBaseHealth* enemy : {static_cast<EnemyBaseHealth*>(&stack), static_cast<EnemyBaseHealth*>(&plain)}) {
    EXPECT_EQ(enemy->CurrentHealth(), enemy->MaxHealth());
    EXPECT_TRUE(enemy->IsDamageable());
  }
  game.Run(0.3);
  EXPECT_EQ(Label(stack), "100");

  auto& bar = *game.Spawn(R"({"InfiniteHealth": {}})").Get<InfiniteHealth>();
  bar.SetMaxHealth(10);
  int fills = 0;
  bar.Filled.Subscribe(&bar, [&] { ++fills; });
  // If this hit counted, the bar would stand at -50 and the following 10 would not fill it. One
  // fill shows that it was ignored.
  bar.TakeDamage(-50);
  bar.TakeDamage(10);
  EXPECT_EQ(fills, 1) << "a hit below zero put off the next fill";
}

// The removal is delayed by 0.5 seconds after death. No time passes between the first death and
// the second life, so a removal left over from the first would fall within the second that follows
// and switch off a living enemy.
TEST(Enemy, APlainEnemyIsAliveInEachLifeAndOutlivesTheRemovalOfTheLast) {
  Field game;
  auto& enemy = *game.Spawn(R"({"EnemyNonStackHealth": {"_delayDisable": 0.5}})").Get<EnemyNonStackHealth>();
  enemy.Init(5, 0, nullptr, kWhite);
  enemy.TakeDamage(5);
  enemy.Disable();
  enemy.Owner().SetActive(true);
  enemy.Init(7, 0, nullptr, kWhite);
  game.RunGameTime(1);
  EXPECT_TRUE(enemy.IsDamageable() && enemy.Owner().IsActive());

  // In the second life the delay applies again: the object is still active right after death and
  // gone 0.6 seconds later.
  enemy.TakeDamage(7);
  EXPECT_TRUE(enemy.Owner().IsActive());
  game.RunGameTime(0.6f);
  EXPECT_FALSE(enemy.Owner().IsActive());
}

// Armoured health is counted in hits, so three chips are 3 health, not 30, and a hit of 1000 takes
// just one.
TEST(Enemy, ArmourCountsHits) {
  Field game;
  EnemyStackHealth& enemy = game.Lone(Armored, 3);
  enemy.TakeDamage(1000);
  EXPECT_EQ(enemy.CurrentHealth(), 2);
  EXPECT_TRUE(enemy.IsImmuneToPenetration());
}

// Four chips give 40 health, and two hits of 15 leave 10. The second hit comes 0.9 seconds after
// the first and must restart the wait: 0.9 seconds after it nothing has grown, yet at 1.4 seconds
// the stack is full again.
TEST(Enemy, AHealerGrowsBackOnlyWhenLeftAlone) {
  Field game;
  EnemyStackHealth& enemy = game.Lone(SelfHealer);
  for (int hit = 0; hit < 2; ++hit) {
    enemy.TakeDamage(15);
    game.RunGameTime(0.9f);
  }
  EXPECT_EQ(enemy.CurrentHealth(), 10);
  game.RunGameTime(0.5f);
  EXPECT_EQ(enemy.CurrentHealth(), 40);
  EXPECT_EQ(Chips(enemy), 4);
}

TEST(Enemy, AShieldAndACloudAreBackInTheNextLife) {
  Field game;
  for (const auto& [type, cover] : {std::pair{AreaShield, "Shield"}, {Hidden, "Cloud"}}) {
    EnemyStackHealth& enemy = game.Lone(type);
    GameObject& part = *enemy.Owner().Find(cover);
    // The damageable is looked up from the cover towards its parents, so the test need not know
    // which object takes the hits. Five hits of 1 are enough to remove either cover.
    for (int hit = 0; hit < 5; ++hit) part.GetInParents<IDamageable>()->TakeDamage(1);
    EXPECT_FALSE(part.IsActive()) << cover;
    enemy.TakeDamage(1000);
    // The reference to the cover belongs to this one enemy, so the same enemy has to return for
    // the next check to say anything.
    ASSERT_EQ(&game.Lone(type), &enemy);
    EXPECT_TRUE(part.IsActive() && part.GetInParents<IDamageable>()->IsDamageable()) << cover;
  }
}

// A splitter of 40 health leaves two halves of 20 in the same formation. The second round repeats
// this with objects that have already lived once.
TEST(Enemy, ASplitterLivesOnInItsPresentFormation) {
  Field game;
  for (int life = 0; life < 2; ++life) {
    EnemiesLayout& layout = game.Form("Row", Field::Many(1, 4, Splitter));
    game.Step();
    Field::Stacks(layout)[0]->TakeDamage(1000);
    ASSERT_EQ(layout.MemberCount(), 2);
    // The list is taken once, before the halves die. The layout is checked ahead of each hit,
    // first with two halves alive and then with one, and it must switch off only after the last.
    for (EnemyStackHealth* half : Field::Stacks(layout)) {
      EXPECT_TRUE(layout.IsLayoutEnabled());
      EXPECT_EQ(half->MaxHealth(), 20);
      half->TakeDamage(20);
    }
    EXPECT_FALSE(layout.IsLayoutEnabled());
  }
}

// Halving a chip's health in whole numbers turns 1 into 0, which would make chips worth nothing.
// The first case ends with 20 chips sharing 40 health, 2 each; the second with 4 chips sharing 4,
// which is 1 each.
TEST(Enemy, ASplitIntoPooledStacksNeverMakesChipsOfNoHealth) {
  Field game;
  struct Case {
    int chipHealth, chips, health;
  };
  for (const Case& each : {Case{5, 20, 40}, Case{1, 4, 4}}) {
    GameObject& home = game.Spawn("{}");
    auto& source =
        *game.Spawn(R"({"extends": "templates/enemies/Basic", "SpawnEnemiesOnDeath": {"_enemyHealth": "."}})")
             .Get<EnemyStackHealth>();
    // The halves are later searched for under this home object, so each case needs a home of its
    // own or it would also count the halves of the case before.
    source.Init(8, each.chipHealth, &home, kWhite);
    source.TakeDamage(1000);
    const auto halves = home.GetAllInChildren<EnemyStackHealth>();
    ASSERT_EQ(halves.size(), 2u);
    EXPECT_EQ(Chips(*halves[0]), each.chips);
    EXPECT_EQ(halves[0]->MaxHealth(), each.health);
    EXPECT_FLOAT_EQ(halves[0]->GetPosition().x, -0.4f);
    EXPECT_FLOAT_EQ(halves[1]->GetPosition().x, 0.8f);
  }
}

// The bounds say how many members may survive. A bomb leaves nobody and a zapper exactly 4 of 9,
// while the urchin has a range, 2 to 5 of 7.
TEST(Enemy, PropsKillWhatTheyReach) {
  struct Case {
    const char* formation;
    const char* prop;
    int members, fewestLeft, mostLeft;
  };
  for (const Case& each : {Case{"BombRing", "Bomb", 6, 0, 0}, Case{"ZapperCross", "Zapper", 9, 4, 4},
                           Case{"UrchinNest", "Urchin", 7, 2, 5}}) {
    Field game;
    EnemiesLayout& layout = game.Form(each.formation, Field::Many(each.members));
    game.Step();
    // Two hits of 1 set off any of the three props. The picture is taken 0.15 seconds later, while
    // the effect is still under way, and the members are counted after another 0.3.
    for (int hit = 0; hit < 2; ++hit) layout.Owner().Find(each.prop)->Get<IDamageable>()->TakeDamage(1);
    game.Run(0.15);
    game.Picture(fmt::format("prop_{}", each.prop));
    game.Run(0.3);
    EXPECT_GE(layout.MemberCount(), each.fewestLeft) << each.prop;
    EXPECT_LE(layout.MemberCount(), each.mostLeft) << each.prop;
  }
}

TEST(Enemy, SpinesGoBackToTheirPoolAtTheBounds) {
  Field game;
  game.Spawn(R"({"extends": "templates/enemies/props/Urchin"})").Get<SpawnEnvironmentalProjectileOnDeath>()->OnDeath();
  // Searching from the root of the container finds the spines wherever they are parented, so an
  // empty result means that none is left in the scene.
  const GameObject& root = game.Service<Container>().Root();
  EXPECT_EQ(root.GetAllInChildren<EnvironmentalProjectile>().size(), 5u);
  game.Until(
      "the spines to leave", [&] { return !root.GetInChildren<EnvironmentalProjectile>(); }, 3);
}

// The victim has 40 health and stands 0.5 from the bomb. Each blast takes 7, leaving 33 and then
// 26.
TEST(Enemy, AnExploderGoesOffInEachLifeAndADelayedBlastOutlastsItsObject) {
  Field game;
  EnemyStackHealth& victim = game.Lone(Basic, 4, {0.5f, 0, 0});
  GameObject& bomb =
      game.Spawn(R"({"extends": "templates/enemies/props/Bomb", "ExplodeOnDeath": {"_damage": 7, "_delay": 0.3}})");
  for (const int healthLeft : {33, 26}) {
    bomb.SetActive(true);
    for (int hit = 0; hit < 2; ++hit) bomb.Get<IDamageable>()->TakeDamage(1);
    EXPECT_FALSE(bomb.IsActive());
    // The bomb is already inactive but its 0.3 second delay is still running, so the victim has
    // its old health: 40 in the first round, 33 in the second. The blast must therefore not depend
    // on the bomb being active.
    EXPECT_EQ(victim.CurrentHealth(), healthLeft + 7);
    game.RunGameTime(0.4f);
    EXPECT_EQ(victim.CurrentHealth(), healthLeft);
  }
}

TEST(Enemy, TouchingOneCostsAHeartOnceItsGraceIsOver) {
  Field game;
  game.RunGameTime(2);
  const IPlayerHealth& hero = game.Service<IPlayerHealth>();
  // The enemy is placed right on the hero. It costs nothing for 0.4 seconds and one heart by 0.6,
  // and the enemy is used up by the touch.
  const EnemyStackHealth& enemy = game.Lone(Basic, 8, hero.CurrentPosition());
  game.RunGameTime(0.4f);
  EXPECT_EQ(hero.CurrentHealth(), hero.CurrentMaxHealth());
  game.RunGameTime(0.2f);
  EXPECT_EQ(hero.CurrentHealth(), hero.CurrentMaxHealth() - 1);
  EXPECT_FALSE(enemy.Owner().IsActive());
}

// The armoured stack needs five hits, so counting a star rush kill per hit rather than per death
// would give more than one.
TEST(Enemy, AStarRushThroughArmourIsOneKill) {
  Field game;
  game.Raise(GameEventType::StarRushStart);
  game.Lone(Armored, 5, game.Service<IPlayerHealth>().CurrentPosition());
  game.UntilEvent(GameEventType::EnemyKilled, 2);
  EXPECT_EQ(game.CountOf(GameEventType::KillWithStarRush), 1);
}

TEST(Enemy, WhatItCarriesIsLeftOnItsLaneReadyToCollect) {
  Field game;
  const ILanesManager& lanes = game.Service<ILanesManager>();
  for (const EnemyType carrier : {BasicWithHp, BasicWithFrenzy, BasicWithStarRush}) {
    game.Lone(carrier, 1, {1, 0, 2}).TakeDamage(1000);
  }
  // The carriers die on the static lane but their drops are looked for on the normal one. No time
  // passes before the position is compared, so an exact match is fair.
  const auto drops = lanes.LaneNormal().GetAllInChildren<IPoolablePickable>();
  ASSERT_EQ(drops.size(), 3u);
  EXPECT_EQ(drops[0]->SceneObject().Position(), Vec3(1, 0, 2));

  const GameObject& cache = game.Form("Cache", {}).Owner().Child(0);
  // The charge is fetched while it is still inside the cache. Once the cache breaks it has another
  // parent and could not be found this way.
  const GameObject& charge = cache.GetInChildren<IPoolablePickable>()->SceneObject();
  EXPECT_FALSE(charge.Get<Collider>()->IsActiveAndEnabled());
  while (cache.IsActive()) cache.Get<IDamageable>()->TakeDamage(1);
  EXPECT_TRUE(charge.Get<Collider>()->IsActiveAndEnabled());
  EXPECT_EQ(charge.Parent(), &lanes.LaneStatic());
}

// The cache is switched off and on again to begin new lives. Each must hold exactly one pickable,
// neither none nor a second beside an old one.
TEST(Enemy, ACarrierHasOnePickableInEachLifeAndLeavesALooseOneAlone) {
  Field game;
  // With an earlier charge free again, the second life is not simply handed the first life's.
  IPoolablePickable& earlier = *game.Service<IPickablePool>().GetPooledItem(PickableType::SuperCharge);
  GameObject& cache = game.Form("Cache", {}).Owner().Child(0);
  // The search is repeated at each call, so the result follows the cache from one life to the
  // next.
  const auto carried = [&] { return cache.GetAllInChildren<IPoolablePickable>(); };
  cache.SetActive(false);
  earlier.Disable();
  cache.SetActive(true);
  ASSERT_EQ(carried().size(), 1u);

  const GameObject& charge = carried()[0]->SceneObject();
  while (cache.IsActive()) cache.Get<IDamageable>()->TakeDamage(1);
  cache.SetActive(true);
  // The charge that was set free must neither vanish nor be pulled back when its former carrier
  // returns with a fresh one.
  EXPECT_TRUE(charge.IsActive() && !charge.IsWithin(cache));
  EXPECT_EQ(carried().size(), 1u);
}

TEST(Enemy, DropsScatterAndChancesOfNothingAreAnError) {
  Field game;
  // Equal minimum and maximum fix the number of coins at 4. The dropper stands away from the
  // origin, so scatter measured in local positions cannot be confused with world positions.
  GameObject& dropper = game.Spawn(R"({"position": [0, 0, 3], "SpawnPickablesOnDeath": {"_nestUnderThis": true,
      "_minAmount": 4, "_maxAmount": 4, "_pickableTypes": [{"Type": "Coin", "Chance": 3}]}})");
  dropper.Get<SpawnPickablesOnDeath>()->OnDeath();
  game.Run(0.3);
  ASSERT_EQ(dropper.ChildCount(), 4);
  for (const GameObject* coin : dropper.Children()) EXPECT_NEAR(Length(coin->LocalPosition()), 1, 0.2);

  // The expected message has to be declared before the call that logs it. With no pickable types
  // given, the chances add up to nothing.
  const support::ExpectedLog error("Total chance must be greater than zero.");
  game.Spawn(R"({"SpawnPickablesOnDeath": {}})").Get<SpawnPickablesOnDeath>()->OnDeath();
}

TEST(Enemy, EveryKindIsToldApartAtAGlance) {
  Field game;
  Field::Members members;
  // The size is read before the new member is added, so the stacks get 3, 4, 5, 6, 7 chips and
  // then start again at 3.
  for (const auto& type : Enumerators<EnemyType>()) members.push_back({type.value, 3 + Count(members) % 5});
  EnemiesLayout& layout = game.Form("Square", members, {0, 0, 2}, 6);
  ASSERT_EQ(layout.MemberCount(), 9);
  for (EnemyStackHealth* enemy : Field::Stacks(layout)) {
    // The members are spread to twice the width and 1.8 times the depth so that they do not cover
    // one another in the picture.
    enemy->Owner().SetLocalPosition(enemy->Owner().LocalPosition() * Vec3(2, 1, 1.8f));
  }
  game.Run(0.3);
  game.Picture("enemy_kinds");
  for (EnemyStackHealth* enemy : Field::Stacks(layout)) {
    // Members with z between 1 and 3, the middle of the square, are killed and the others merely
    // hurt, so one picture shows both. It is taken after 0.07 seconds, before the effects are
    // over.
    enemy->TakeDamage(enemy->GetPosition().z < 3 && enemy->GetPosition().z > 1 ? 1000 : 8);
  }
  game.Run(0.07);
  game.Picture("enemy_hits");
}

}  // namespace
