/*
 * Covers the life of a weapon's data: cards are added, turned into levels, stored and reported to
 * analytics, while a table of features decides from which stage a weapon is open. Some tests
 * replace one asset in the sandbox to fix the numbers they check. The last one instead walks the
 * real content and checks that weapons, upgrades and lists agree with each other. Replaced assets
 * are set before the first lookup of the data they describe.
 */
#include <gmock/gmock.h>

#include "progress/gamedata/GameData.h"
#include "progress/upgrades/RandomUpgradeSO.h"
#include "progress/weapons/WeaponDataList.h"
#include "progress/weapons/WeaponLevelData.h"
#include "support/Game.h"
#include "support/Sandbox.h"

namespace progress {
namespace {

using enum WeaponType;

TEST(WeaponData, CardsBuyLevelsUntilTheLastAndSurviveARestart) {
  support::Sandbox game;
  game.device.SetAsset("data/weapons/Uzi.json", R"({"type": "WeaponDataSO", "_skillType": "Uzi", "_upgradeLevels": [
      {"CardsRequiredToLvlUp": 10}, {"CardsRequiredToLvlUp": 20}, {"CardsRequiredToLvlUp": 30}, {}]})");
  const struct {
    // Each step adds to what the last one left. 9 cards are short of 10. 9 + 26 = 35 pays 10 and
    // 20 and leaves 5 at level 2. 5 + 27 = 32 pays 30 and leaves 2 at level 3, the last. The final
    // 100 change nothing, and the weapon still counts as maxed once.
    int added, level, left, timesMaxed;
  } steps[] = {{9, 0, 9, 0}, {26, 2, 5, 0}, {27, 3, 2, 1}, {100, 3, 2, 1}};
  for (const auto& step : steps) {
    WeaponDataSO::AddWeaponCards(Uzi, step.added);
    WeaponDataSO::NaiveGetWeaponData(Uzi)->LevelUp();
    // Restarting before the checks means the values have to come back from the save and not from
    // memory.
    game.Restart();
    EXPECT_EQ(GameData::GetAbilitiesLevels()["Uzi"], step.level);
    EXPECT_EQ(GameData::GetAbilitiesProgression()["Uzi"], step.left);
    EXPECT_EQ(GameData::GetAchievementsQuestValues().GetOr("WeaponUpgraded"), step.level);
    EXPECT_EQ(GameData::GetAchievementsQuestValues().GetOr("WeaponUpgradedFully"), step.timesMaxed);
  }
  // Knife cards must leave no entry behind, not even one of zero.
  WeaponDataSO::AddWeaponCards(Knife, 5);
  EXPECT_FALSE(GameData::GetAbilitiesProgression().ContainsKey("Knife"));
}

TEST(WeaponData, DataWithoutAnIconNameTheirFileOnceWhenItIsAskedFor) {
  support::Sandbox game;
  game.device.SetAsset("data/weapons/Uzi.json", R"({"type": "WeaponDataSO", "_skillType": "Uzi"})");
  const support::ExpectedLog said("data/weapons/Uzi has no _icon");
  const WeaponDataSO& uzi = *WeaponDataSO::NaiveGetWeaponData(Uzi);
  EXPECT_EQ(uzi.Icon(), nullptr);
  EXPECT_EQ(uzi.Icon(), nullptr);
  // Icon was asked for twice, but the complaint must be logged a single time.
  EXPECT_EQ(said.Count(), 1);
}

TEST(WeaponData, EachLevelGainedIsReported) {
  support::Game game;
  const auto& levels = WeaponDataSO::NaiveGetWeaponData(Basic)->UpgradeLevels();
  // Exactly the price of two levels in one call, which must still give two events, one for each
  // level gained.
  WeaponDataSO::AddWeaponCards(Basic, levels[0].CardsRequiredToLvlUp + levels[1].CardsRequiredToLvlUp);
  const std::vector<Json> events = game.Analytics("weapon_upgrade");
  ASSERT_EQ(Count(events), 2);
  EXPECT_EQ(events[1].Find("properties")->Dump(), R"({"weapon_type":"Basic","level":"2","stage_reached":"0"})");
}

TEST(WeaponData, TheFeatureTableLocksWeapons) {
  support::Sandbox game;
  game.device.SetAsset("data/FeaturesSettings.json", R"({"type": "FeaturesSettings",
      "Settings": [{"Id": "weapon.Bomb", "GateType": "Stage", "Value": 3}]})");
  // Bomb is held back by its row in the table until the current stage reaches 3, so it is missing
  // here.
  EXPECT_THAT(WeaponDataSO::GetMainUnlockedWeapons(), testing::ElementsAre(Basic, WaveBasicGun, DiamondBasic));
  EXPECT_EQ(WeaponDataSO::GetUnlockStage(Bomb), 3);
  EXPECT_EQ(WeaponDataSO::GetUnlockStage(Basic), 0);
  GameData::SetStage_Current(3);
  EXPECT_TRUE(WeaponDataSO::IsUnlocked(Bomb));

  // A weapon can be named with the prefix, by its bare name, or by prefix and number.
  for (const char* id : {"weapon.Uzi", "Uzi", "weapon.35"}) {
    EXPECT_EQ(WeaponDataSO::GetWeaponDataByFeatureId(id), WeaponDataSO::NaiveGetWeaponData(Uzi)) << id;
  }
  // The match is strict: a different case, characters after the number, another prefix or an empty
  // id all give null.
  for (const char* id : {"", "weapon.uzi", "screen.hero", "weapon.35x", "weapon.Knife"}) {
    EXPECT_EQ(WeaponDataSO::GetWeaponDataByFeatureId(id), nullptr) << id;
  }
}

TEST(WeaponData, DraftedLevelsGetMilestonesAtGrowingGaps) {
  WeaponDataSO draft;
  draft.SetLevels(20, 3, 1);
  // The first milestone is at index 2, then the gap grows by one up to 5: 2, +3 = 5, +4 = 9, +5 =
  // 14, +5 = 19.
  draft.CreateMilestones(2, 5);
  std::vector<int> milestones;
  for (int i = 0; i < 20; ++i) {
    if (draft.UpgradeLevels()[i].IsMilestone) milestones.push_back(i);
  }
  EXPECT_THAT(milestones, testing::ElementsAre(2, 5, 9, 14, 19));
  EXPECT_EQ(draft.UpgradeLevels()[2].GetDisplayName(), "cards 6, milestone: Milestone 2, Damage: 1");
  // With a price and no cards the text starts with the price, and stats left at zero are not
  // mentioned.
  const WeaponLevelData priced{.Price = 5, .Stats = {.AddedDamage = 2, .AddedCooldown = -0.5f}};
  EXPECT_EQ(priced.GetDisplayName(), "price 5, dmg +2, cd -0.5");
}

TEST(WeaponData, EveryWeaponIsListedAndEveryUpgradeCanBeOffered) {
  support::Sandbox game;
  UpgradeList listed;
  for (const UpgradesListSO* list : Assets::FindAll<UpgradesListSO>("data/upgrades")) {
    listed.insert(listed.end(), list->GetUpgrades().begin(), list->GetUpgrades().end());
  }
  OrderedMap<WeaponType, int> upgradesOf;
  for (const RandomUpgradeSO* upgrade : Assets::FindAll<RandomUpgradeSO>("data/upgrades")) {
    EXPECT_TRUE(Contains(listed, upgrade)) << upgrade->Name();
    EXPECT_NE(upgrade->Rarity(), RarityType::Epic) << upgrade->Name() << " would never be drawn";
    // Powerful upgrades are left out of the count, so they cannot make up for missing ordinary
    // ones.
    if (upgrade->IsWeaponUpgrade() && !upgrade->IsPowerfulUpgrade()) ++upgradesOf[upgrade->RelatedSkill()];
  }
  for (const WeaponType type : WeaponDataSO::ALL_WEAPONS) {
    SCOPED_TRACE(EnumName(type));
    const WeaponDataSO* data = Assets::Find<WeaponDataList>("data/run/WeaponDataList")->GetWeaponData(type);
    ASSERT_NE(data, nullptr);
    // Holds in both directions: a side weapon must have an unlock upgrade and any other weapon
    // must not.
    EXPECT_EQ(data->UnlockUpgrade() != nullptr, Contains(WeaponDataSO::SIDE_WEAPONS, type));
    if (data->WeaponPrefab()) EXPECT_GE(upgradesOf[type], 4);
  }
}

}  // namespace
}  // namespace progress
