/*
 * Checks what pickups do when taken, that a reused one carries nothing over, and where the preset
 * and random spawners put them. Put gets an item from the pool and places it, and Take puts one on
 * the hero and waits until it is inactive again, so its caller can check the effect at once.
 * OnTheRoad lists the items under the normal lane, which is how the spawner tests see their
 * results.
 */
#include "engine/physics/Collider.h"
#include "run/core/IExperienceManager.h"
#include "run/core/RunState.h"
#include "run/core/Settings.h"
#include "run/core/Weapon.h"
#include "run/pickups/PickableItem.h"
#include "support/Run.h"

namespace run {
namespace {

using enum GameEventType;

constexpr Vec3 kHeroPlace{0, 0, -2};

// The object stays the pool's own: once it has gone back, a later call may return the same one.
GameObject& Put(support::Run& run, PickableType type, Vec3 position) {
  IPoolablePickable& pickable = *run.Service<IPickablePool>().GetPooledItem(type);
  pickable.SetPosition(position);
  return pickable.SceneObject();
}

void Take(support::Run& run, PickableType type) {
  const GameObject& pickable = Put(run, type, kHeroPlace);
  run.Until(
      "it to go back to its pool", [&] { return !pickable.IsActive(); }, 1);
}

std::vector<PickableItem*> OnTheRoad(support::Run& run) {
  return run.Service<ILanesManager>().LaneNormal().GetAllInChildren<PickableItem>();
}

TEST(Pickables, EachKindActsOnce) {
  // With the section's own pickups off, the counts below come only from what the test takes.
  support::Run run({.sections = R"({"_toSpawnPickables": false})"});
  const IRewardsInventory& rewards = run.Service<IRewardsInventory>();
  const Weapon& superWeapon = *run.Service<IPlayerWeaponsManager>().GetSuperWeapon();
  run.Start();

  Take(run, PickableType::SuperCharge);
  EXPECT_FALSE(superWeapon.IsOnCooldown());
  Take(run, PickableType::Hp);
  EXPECT_EQ(run.Service<IPlayerHealth>().CurrentHealth(), 4);
  Take(run, PickableType::Skilltree);
  EXPECT_EQ(rewards.GetGainedSkillTree(), 1);
  Take(run, PickableType::HeroShard);
  EXPECT_EQ(rewards.GetGainedHeroShards(), 1);
  Take(run, PickableType::Xp);
  // Experience may arrive later than the pickup goes, so Take alone is not enough here.
  run.Until(
      "experience", [&] { return run.Service<IExperienceManager>().CurrentPoints() > 0; }, 3);
  Take(run, PickableType::Frenzy);
  EXPECT_EQ(run.CountOf(FrenzyStart), 1);
  Take(run, PickableType::StarRush);
  // Taken while the first rush is on, it must not raise a second start.
  Take(run, PickableType::StarRush);
  EXPECT_EQ(run.CountOf(StarRushStart), 1);

  for (int i = 0; i < 2; ++i) {
    run.Spawn(R"({"extends": "templates/pickups/Weapon", "position": [0, 0, -2]})");
    run.Step(3);
  }
  EXPECT_EQ(run.Find("Square/Weapons").ChildCount(), 3);

  float z = 4;
  for (const auto& kind : Enumerators<PickableType>()) {
    // The step is subtracted before use, so the first kind lies at 3.3, the next at 2.6 and so on,
    // in one row for the picture.
    if (kind.value != PickableType::None) Put(run, kind.value, {1, 0, z -= 0.7f});
  }
  run.Spawn(R"({"extends": "templates/pickups/Weapon", "position": [-1, 0, 1]})");
  run.Run(0.3);
  run.Picture("pickables");
}

TEST(Pickables, ACoinIsAShareOfThePrizeRoundedUpAndNeverNothing) {
  // A share of 250 that rounds up to 3 is more than 2 and at most 3. A prize of 0 has no share to
  // give and still pays 1.
  for (const auto& [prize, worth] : {std::pair(250, 3), {0, 1}}) {
    const std::string table =
        fmt::format(R"({{"type": "StagesMetaDataList", "_stagesMetaData": [{{"MoneyReward": {}}}]}})", prize);
    support::Run run({.sections = "{}", .content = {{"data/StagesMetaDataList", table}}});
    Take(run, PickableType::Coin);
    EXPECT_EQ(run.Service<IRewardsInventory>().GetGainedMoney(), worth);
  }
}

TEST(Pickables, NothingOfAnEarlierLifeReachesTheNext) {
  support::Run run({.sections = R"({"_spawnPickablesRandomly": false, "_pickablesSpawnSettings": [
                                      {"Position": [0, 0, -9], "SetTypeOptions": true, "PickableOptions": ["Hp"]}]})"});
  run.Start();
  PickableItem& pickable = *OnTheRoad(run).at(0);
  run.Raise(BossSpawned);
  run.UntilEvent(PickupHp);
  // Left switched off on purpose: the last wait needs the next life to be picked up all the same.
  pickable.Owner().Get<Collider>()->SetEnabled(false);
  pickable.Disable();

  // Two removals are still to come: the one for being taken, and the spawner's.
  ASSERT_EQ(&Put(run, PickableType::Hp, {2, 0, 2}), &pickable.Owner());
  // Lets both old removals come due while the item lies at x = 2, out of the hero's way. If either
  // still reached it, the second PickupHp would not come.
  run.RunGameTime(11);
  pickable.SetPosition(kHeroPlace);
  run.UntilEvent(PickupHp, 1, 2);
}

// Three of five places are filled. The two forced ones at -2 go first, and the others all lie at
// 2, so the sides are the same whichever of them is drawn.
TEST(Pickables, PresetPlacesAreForcedFirstAndClearedAfterTheirSection) {
  support::Run run({.sections = R"({"_spawnPickablesRandomly": false, "pickablesAmountToSpawn": [3, 3],
    "_pickablesSpawnSettings": [{"Position": [2, 0, 0]}, {"Position": [-2, 0, 0], "ForceSpawn": true},
                                {"Position": [2, 0, 1]}, {"Position": [2, 0, 2]},
                                {"Position": [-2, 0, 1], "ForceSpawn": true, "SetTypeOptions": true}]})"});
  run.Start();
  std::vector<float> sides;
  for (const PickableItem* pickable : OnTheRoad(run)) sides.push_back(pickable->Owner().Position().x);
  EXPECT_EQ(sides, (std::vector<float>{-2, -2, 2}));

  run.Raise(SectionEnded);
  // The places are cleared between 9.9 and 10.1 seconds after the section's end.
  run.RunGameTime(9.9f);
  EXPECT_EQ(OnTheRoad(run).size(), 3);
  run.RunGameTime(0.2f);
  EXPECT_TRUE(OnTheRoad(run).empty());
}

TEST(Pickables, RandomOnesKeepToTheirStockAndWaitForAFreeSpot) {
  // Five are asked for, but the stock is two hearts and nothing else, hence 2. After 8 seconds of
  // blocking none come even when the way is free, so a spawn that finds no spot is given up in the
  // end.
  for (const auto& [blockedFor, expected] : {std::pair(3.f, 2), {8.f, 0}}) {
    support::Run run({.sections = "{}"});
    run.Spawn(R"({"RandomPickablesSpawner": {"_pickablesAmountMinMax": [5, 5], "_pickableHpMinMax": [2, 2],
      "_pickableFrenzyMinMax": [0, 0], "_pickableSuperChargeMinMax": [0, 0], "_pickableStarRushMinMax": [0, 0],
      "_minDistanceFirstSpawn": 1, "_minDistanceBetweenPickables": 0, "_spawnAttemptDistanceRange": 4, "_spawnZ": 100}})");
    // Sits on the spawn distance of 100 and covers 97 to 103 along the road.
    GameObject& blocker = run.Spawn(R"({"layer": 7, "position": [0, 0, 100], "SphereCollider": {"_radius": 3}})");
    const auto spawned = [&] {
      const auto all = OnTheRoad(run);
      // Only items beyond 50 count, which leaves out whatever lies near the hero.
      return std::count_if(all.begin(), all.end(), [](auto* item) { return item->Owner().Position().z > 50; });
    };
    run.Start();
    run.RunGameTime(blockedFor);
    EXPECT_EQ(spawned(), 0);
    blocker.Destroy();
    run.RunGameTime(8);
    EXPECT_EQ(spawned(), expected);
  }
}

}  // namespace
}  // namespace run
