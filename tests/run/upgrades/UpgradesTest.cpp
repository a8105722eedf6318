/*
 * Checks which upgrades a run offers and what taking one does. The tests write upgrades into the
 * run's list and ask the manager for its pool, which depends on rarity, limits, required upgrades,
 * level and weapons held. Offers are then picked from a given pool. AddUpgrade applies the
 * permanent changes at once, while items bound to an event wait for UpgradeActivator to count up
 * to them.
 */
#include <gmock/gmock.h>

#include "progress/gamedata/GameData.h"
#include "run/upgrades/ExperienceManager.h"
#include "run/upgrades/UpgradeActivator.h"
#include "run/weapons/FiringRange.h"

namespace run {
namespace {

using testing::ElementsAre;

class Upgrades : public FiringRange {
 protected:
  /// Adds an upgrade to the run's list, as `data/test/<name>`.
  const RandomUpgradeSO* Add(const std::string& name, const std::string& fields = "") {
    const std::string text = R"({"type": "RandomUpgradeSO")" + (fields.empty() ? "" : ", " + fields) + "}";
    // emplace_back returns the new element, so the caller gets the pointer that was just listed,
    // and can compare it with what the pool holds.
    return tables.upgrades.emplace_back(&Write<RandomUpgradeSO>("data/test/" + name, text));
  }
  int Copies(const RandomUpgradeSO* upgrade) {
    const UpgradeList pool = manager.CreatePool();
    return static_cast<int>(std::count(pool.begin(), pool.end(), upgrade));
  }

  IUpgradeManager& manager = Service<IUpgradeManager>();
};

TEST_F(Upgrades, RarityDecidesTheCopiesInThePool) {
  const std::pair<std::string, int> cases[] = {{"Common", 20}, {"Uncommon", 7}, {"Rare", 2}, {"Epic", 0}, {"None", 1}};
  for (const auto& example : cases) {
    const RandomUpgradeSO* upgrade = Add(example.first, R"("_rarity": ")" + example.first + '"');
    // The upgrade is now listed twice, yet the pool does not hold a copy for each entry: "None"
    // still gives 1.
    tables.upgrades.push_back(upgrade);
    EXPECT_EQ(Copies(upgrade), example.second) << example.first;
  }
}

TEST_F(Upgrades, ThePoolFollowsTheRun) {
  const auto* twice = Add("Twice", R"("_isAmountLimited": true, "_maxAmount": 2)");
  Add("Follower", R"("_requiredUpgrades": ["data/test/Twice"])");
  Add("Late", R"("_minXpLevel": 1)");
  Add("Sharper", R"("_isSkillUpgrade": true, "_relatedSkill": "Knife")");
  const auto names = [&] {
    std::string text;
    for (const RandomUpgradeSO* upgrade : manager.CreatePool()) text += upgrade->Name() + " ";
    return text;
  };
  // Each of the other three lacks something: Follower its required upgrade, Late a level, and
  // Sharper the knife.
  EXPECT_EQ(names(), "Twice ");
  manager.AddUpgrade(twice);
  EXPECT_EQ(names(), "Twice Follower ");
  manager.AddUpgrade(twice);
  Service<IExperienceManager>().ForceLevelUp();
  // Twice has reached its limit of 2 and drops out, but still counts as the upgrade that Follower
  // requires.
  EXPECT_EQ(names(), "Follower Late ");
  hero.AddWeapon(WeaponType::Knife);
  EXPECT_EQ(names(), "Follower Late Sharper ");
}

TEST_F(Upgrades, AWeaponIsOfferedOnlyWhenUnlockedWithRoomAndNotTooSoon) {
  // Laser is gated until stage 3, so the upgrade "Locked" stays out of each pool below.
  game.device.SetAsset("data/FeaturesSettings.json", R"({"type": "FeaturesSettings",
      "Settings": [{"Id": "weapon.Laser", "GateType": "Stage", "Value": 3}]})");
  const auto* knife = Add("Knife", R"("_isAddingSkill": true, "_relatedSkill": "Knife")");
  const auto* shotgun = Add("Shotgun", R"("_isAddingSkill": true, "_relatedSkill": "Shotgun")");
  Add("Locked", R"("_isAddingSkill": true, "_relatedSkill": "Laser")");
  const auto* other = Add("Other");
  EXPECT_THAT(manager.CreatePool(), ElementsAre(knife, shotgun, other));

  manager.AddUpgrade(knife);
  EXPECT_THAT(hero.weapons, ElementsAre(WeaponType::Knife));
  manager.AddUpgrade(other);
  // The knife is held already, and the shotgun has to wait because a weapon was taken just before.
  EXPECT_THAT(manager.CreatePool(), ElementsAre(other));
  // Taking the knife again adds no second one to the hero, but it passes as one more upgrade,
  // after which the shotgun is offered.
  manager.AddUpgrade(knife);
  EXPECT_THAT(hero.weapons, ElementsAre(WeaponType::Knife));
  EXPECT_THAT(manager.CreatePool(), ElementsAre(shotgun, other));
  // With four weapons the hero has no room, so the shotgun disappears as well.
  hero.weapons.resize(4, WeaponType::Basic);
  EXPECT_THAT(manager.CreatePool(), ElementsAre(other));
}

TEST_F(Upgrades, OffersDifferAndAvoidWhatTheyForbid) {
  const auto* water = Add("Water");
  const auto* fire = Add("Fire", R"("_forbiddenUpgrades": ["data/test/Water"])");
  for (const char* name : {"A", "B", "C", "D"}) Add(name);
  // The picks are random, so the rules are tried on 200 draws.
  for (int i = 0; i < 200; ++i) {
    const UpgradeList offers = manager.PickRandomUpgrades(2, tables.upgrades);
    ASSERT_EQ(Count(offers), 2);
    ASSERT_NE(offers[0], offers[1]);
    // Fire is the one that names Water as forbidden, so it must not follow Water in an offer.
    ASSERT_NE(offers, (UpgradeList{water, fire}));
  }
}

TEST_F(Upgrades, AThinPoolRepeatsAndAnEmptyOneOffersNothing) {
  const auto* only = Add("Only");
  // With fewer upgrades than offers the same one fills the remaining places.
  EXPECT_THAT(manager.PickRandomUpgrades(3, {only}), ElementsAre(only, only, only));
  EXPECT_THAT(manager.PickRandomUpgrades(3, {}), ElementsAre());
}

TEST_F(Upgrades, AWeaponJustUnlockedIsOfferedFirstAndOnce) {
  const auto* other = Add("Other");
  // The unlock upgrade comes from the weapon's own data and is not in the pool passed below.
  const auto* unlock = WeaponDataSO::NaiveGetWeaponData(WeaponType::Rocket)->UnlockUpgrade();
  GameData::SetNew_UnlockedWeaponToPick("weapon.Rocket");
  EXPECT_THAT(manager.PickRandomUpgrades(2, {other}), ElementsAre(unlock, other));
  // The first pick used up the new weapon, so the second offers only what the pool holds.
  EXPECT_THAT(manager.PickRandomUpgrades(1, {other}), ElementsAre(other));
}

TEST_F(Upgrades, TakingOneAppliesOnlyItsPermanentChangesThenAnnouncesIt) {
  // Only the first item is both permanent and free of an event. The Heal and the item for
  // "EverySecs" carry large Hp values, which would show at once in the hearts.
  const auto* upgrade = Add("Mixed", R"("_upgradeItems": [
      {"ActionType": "ChangeStatPermanent", "WeaponEffects": [{"Weapon": "Uzi", "Type": "Size", "AddedValue": 0.5}],
       "GlobalEffects": [{"Type": "Hp", "AddedValue": 2.7}, {"Type": "XpGain", "AddedValue": 1}]},
      {"ActionType": "Heal", "GlobalEffects": [{"Type": "Hp", "AddedValue": 10}]},
      {"ActionType": "ChangeStatPermanent", "IsEventBased": true, "EventType": "EverySecs",
       "GlobalEffects": [{"Type": "Hp", "AddedValue": 100}]}])");
  std::string heard;
  manager.UpgradeAdded().Subscribe(&hero, [&] { heard += fmt::format("{} hearts", hero.health); });
  bus.RegisterListener(GameEventType::UpgradeAdded, &hero, [&] { heard += ", bus"; });
  // A null upgrade is ignored: nothing is announced for it, and the counter below stands at 1.
  manager.AddUpgrade(nullptr);
  manager.AddUpgrade(upgrade);

  // The hearts are already added when the signal goes out, and the bus event comes after the
  // signal.
  EXPECT_EQ(heard, "5 hearts, bus");
  EXPECT_EQ(Service<IUpgradesCounter>().GetUpgradesAmount(), 1);
  EXPECT_EQ(Service<IStatsManager>().GetStatValue(WeaponType::Uzi, WeaponStatType::Size, 0), 0.5f);
  Service<IExperienceManager>().AddPointsOnEnemyDeath(Vec3(0), Color());
  game.Run(0.6);
  // A gain of 1 on top of the normal rate doubles the 10 points of a kill.
  EXPECT_EQ(Service<IExperienceManager>().CurrentPoints(), 20);
}

TEST_F(Upgrades, AnItemThatWaitsAppliesAtEachMultipleOfItsOwnEvent) {
  const auto item = [](std::string_view fields, int hearts) {
    return fmt::format(R"({{"IsEventBased": true, "ActionType": "ChangeStatPermanent", {},
        "GlobalEffects": [{{"Type": "Hp", "AddedValue": {}}}]}})",
                       fields, hearts);
  };
  UpgradeActivator& activator = Service<UpgradeActivator>();
  // This shot comes before the upgrade and must not count. Otherwise the Uzi item would already
  // apply at the first shot of the loop.
  activator.OnEveryShoot(WeaponType::Uzi);
  manager.AddUpgrade(
      Add("Patient",
          fmt::format(R"("_upgradeItems": [{}, {}, {}, {}])", item(R"("EventType": "EveryShoots", "EventValue": 3)", 1),
                      item(R"("EventType": "EveryWeaponShoots", "EventValue": 2, "WeaponKillType": "Uzi")", 10),
                      item(R"("EventType": "EveryWeaponShoots", "WeaponKillType": "Kunai")", 100),
                      item(R"("EventType": "EveryShoots", "IsChanceBased": true, "Chance": 0)", 1000))));

  std::vector<int> gains;
  for (const WeaponType weapon : {WeaponType::Uzi, WeaponType::Kunai, WeaponType::Basic, WeaponType::Uzi}) {
    // The hearts of the items are 1, 10, 100 and 1000, so with health reset before each shot the
    // gain tells which items applied.
    hero.health = 0;
    activator.OnEveryShoot(weapon);
    // A kill is a different event and must not move the shot counts on.
    activator.OnEnemyKill();
    gains.push_back(hero.health);
  }
  // The first Uzi shot completes nothing, and the Kunai item applies at each Kunai shot. Basic is
  // the third shot of all, and the last is the second from the Uzi. The item with a chance of 0
  // stays silent.
  EXPECT_THAT(gains, ElementsAre(0, 100, 1, 10));
}

}  // namespace
}  // namespace run
