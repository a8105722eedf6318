/*
 * Buys nodes of the skill tree through SkillTreeManager and checks the bonuses, weapon cards,
 * events and analytics that follow. The first test uses a planted table of five nodes and restarts
 * the game after four. The second buys the whole line of the regular table and compares each price
 * with the computed ladder. Progress is held as one index in GameData, so nodes are bought
 * strictly in order.
 */
#include "progress/gamedata/GameData.h"
#include "progress/skills/SkillTreeManager.h"
#include "progress/weapons/WeaponDataSO.h"
#include "support/Game.h"

namespace {

using namespace progress;

// Looked up afresh on each call, so that no reference is carried across a restart of the game.
SkillTreeManager& Tree() { return *Ref<SkillTreeManager>(SkillTreeManager::Instance()); }

/// The cards that a weapon holds and those that its levels took.
int CardsReceived(WeaponType type) {
  const WeaponDataSO& weapon = *WeaponDataSO::NaiveGetWeaponData(type);
  int cards = weapon.GetCurrentCardsAmount();
  // Adds back what was spent, so a level gained does not look like lost cards. A weapon at level 2
  // that took 2 and 4 cards and holds 1 gives 7.
  for (int level = 0; level < weapon.GetCurrentLevel(); ++level)
    cards += weapon.UpgradeLevels()[level].CardsRequiredToLvlUp;
  return cards;
}

TEST(SkillTree, BonusesSurviveARestartAndCardsAreGivenOnce) {
  support::Game game({.prepareDevice = [](platform::HeadlessPlatform& device) {
    device.SetAsset("data/SkillTreeUpgrades.json", R"({"type": "SkillTreeUpgradesSO", "_upgrades": [
        {"Type": "Hp", "Value": 2.9, "Price": 10}, {"Type": "Damage", "Value": 3.5}, {"Type": "SuperDamage"},
        {"Type": "Firerate", "Value": 7}, {"Type": "SuperCooldown"}]})");
  }});
  EXPECT_FALSE(Tree().IsUpgradeAvailable());
  GameData::Currency_Gems()->SetValue(10);
  EXPECT_TRUE(Tree().IsUpgradeAvailable());
  for (int i = 0; i < 4; ++i) Tree().Upgrade();
  game.Restart();

  // The fractions of 2.9 and 3.5 are dropped. The card count below must not grow from loading the
  // bought nodes again.
  EXPECT_EQ(Tree().GetAddedHp(), 2);
  EXPECT_EQ(Tree().GetAddedDamage(), 3);
  EXPECT_EQ(CardsReceived(WeaponType::Sniper), 1);

  int heard = 0;
  // The handler reads the index while the event runs, so 5 proves that progress is stored before
  // listeners are told.
  Tree().Upgraded.Subscribe(&Tree(), [&] { heard = GameData::SkillTreeIndex(); });
  Tree().Upgrade();
  EXPECT_EQ(heard, 5);
  for (const auto type :
       {WeaponType::Sniper, WeaponType::BombSuper, WeaponType::DiamondSuper, WeaponType::WaveSuperGun}) {
    EXPECT_EQ(CardsReceived(type), 2) << EnumName(type);
  }
  // The fifth event, counting the four sent before the restart.
  const Json event = game.Analytics("skill_tree_upgrade").at(4);
  EXPECT_EQ(event.Find("properties")->Dump(), R"({"index":"5","stage_reached":"0"})");
  EXPECT_EQ(event.Find("context")->Find("nb_upgrades")->Text(), "5");

  EXPECT_FALSE(Tree().IsUpgradeAvailable());
  // Buying past the end throws instead of doing nothing, so callers must ask IsUpgradeAvailable
  // first.
  EXPECT_THROW(Tree().Upgrade(), std::out_of_range);
  // A stored index beyond the five nodes must not make the sum read past the table.
  GameData::SetSkillTreeIndex(99);
  EXPECT_EQ(Tree().GetAddedHp(), 2);
}

TEST(SkillTree, EveryNodeOnSaleDoesSomethingAndFollowsThePriceLadder) {
  const support::Game game;
  const std::vector<SkillTreeUpgrade>& line = Tree().GetUpgrades()->Upgrades();
  const std::vector<SkillTreeUpgrade> ladder = Tree().GetUpgrades()->CalcPrices();
  ASSERT_EQ(Count(line), 45);
  for (int i = 0; i < Count(line); ++i) {
    // The three sums are whole numbers, so a node whose value is rounded away would leave the
    // total unchanged and fail.
    const int before = Tree().GetAddedHp() + Tree().GetAddedDamage() + CardsReceived(WeaponType::Sniper);
    Tree().Upgrade();
    EXPECT_GT(Tree().GetAddedHp() + Tree().GetAddedDamage() + CardsReceived(WeaponType::Sniper), before) << i;
    EXPECT_EQ(line[i].Price, ladder[i].Price) << i;
  }
}

}  // namespace
