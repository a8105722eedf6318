/*
 * Checks gear from a single piece up to the player's totals: quality and prices, the saved form,
 * item attributes, random generation, the solver and the skill levels. Some tests feed small
 * hand-made values to one function. Others read the loaded tables and check that ids in one can be
 * found in another. The totals test joins the parts: it fills GearStore and the skill flags in
 * GameData, then reads the sum through InformationManager.
 */
#include <limits>

#include "progress/gamedata/GameData.h"
#include "progress/gear/GearData.h"
#include "progress/gear/GearManager.h"
#include "progress/gear/GearStore.h"
#include "progress/gear/InformationManager.h"
#include "progress/gear/PlayerParametersData.h"
#include "progress/skills/SkillTreeSettings.h"
#include "support/Sandbox.h"

namespace {

using namespace progress;

// Gives each test a sandbox of its own, so gear and skills stored by one do not count in another.
class Gear : public testing::Test {
  support::Sandbox _sandbox;
};

// Qualities run from 0 to 15, and anything outside gives zeros and no partners. Grades 3, 4 and 5
// start at qualities 3, 6 and 10, and the stars are the distance from that start: 13 is grade 5
// with 13 - 10 = 3 stars. From quality 3 up, the listed top levels equal (quality + 2) * 10, while
// quality 0 stops at 10.
TEST_F(Gear, QualitySetsTheGradeTheStarsTheTopLevelAndThePartners) {
  const struct {
    int quality, grade, stars, maxLevel;
    FuseParameters fuse;
  } cases[] = {{-1, 0, 0, 0, {}},
               {0, 0, 0, 10, {0, 2, ""}},
               {3, 3, 0, 50, {3, 1, ""}},
               {4, 3, 1, 60, {3, 2, ""}},
               {5, 3, 2, 70, {5, 1, "own"}},
               {9, 4, 3, 110, {9, 1, "own"}},
               {13, 5, 3, 150, {10, 2, ""}},
               {15, 5, 5, 170, {}},
               {16, 0, 0, 0, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.quality);
    // The id matches the text in the fuse column, so rows 5 and 9 expect partners of the very same
    // item.
    const GearInfo piece{"own", c.quality, 1};
    EXPECT_EQ(piece.GetGrade(), c.grade);
    EXPECT_EQ(piece.GetStars(), c.stars);
    EXPECT_EQ(piece.GetMaxLevel(), c.maxLevel);
    EXPECT_EQ(piece.GetFuseParameters(), c.fuse);
  }
  std::vector<int> lowest;
  // Runs one past the top grade: 6 does not exist and falls back to quality 0.
  for (int grade = 0; grade <= 6; ++grade) lowest.push_back(GearInfo::GetQualityFromRarity(grade));
  EXPECT_EQ(lowest, (std::vector{0, 1, 2, 3, 6, 10, 0}));
}

TEST_F(Gear, PricesAndRefundsGrowUntilTheySaturate) {
  GearInfo piece{"own", 15, 1};
  int paid = 0;
  // Each price is 50 * 1.2^(level - 1), cut to a whole number from the unrounded power. Level 6
  // costs 124, from 124.416; growing the already cut 103 would give 123.
  for (const int price : {50, 60, 72, 86, 103, 124, 149, 179, 214, 257}) {
    EXPECT_EQ(piece.GetUpgradePrice(), price);
    // The refund is the sum of the prices paid so far: 0 at level 1, then 50, then 110.
    EXPECT_EQ(piece.GetRefund(), paid);
    paid += price;
    ++piece.Level;
  }
  // One level below the top for quality 15. The exact price is far beyond an int here, so both
  // results must stop at the maximum instead of wrapping.
  piece.Level = 169;
  EXPECT_EQ(piece.GetUpgradePrice(), std::numeric_limits<int>::max());
  EXPECT_EQ(piece.GetRefund(), std::numeric_limits<int>::max());
}

TEST_F(Gear, APieceIsSavedAsCompactJson) {
  const GearInfo piece{"gear.ring_ruby", 4, 12};
  EXPECT_EQ(piece.ToJson(), R"({"Id":"gear.ring_ruby","Quality":4,"Level":12})");
  EXPECT_EQ(GearInfo::FromJson(piece.ToJson()), piece);
  // Empty text, a cut-off object, an array and an id of the wrong type each give an empty result.
  for (const char* text : {"", "{", "[]", R"({"Id":3})"}) EXPECT_FALSE(GearInfo::FromJson(text)) << text;
}

TEST_F(Gear, AttributesGrowWithLevelAndRarityAndModifiersGatherByTier) {
  // With 1 as the second argument the base comes back unchanged, whatever the last two are.
  EXPECT_FLOAT_EQ(ItemData::CalculateValue(10, 1, 5, 1.1f), 10);
  EXPECT_FLOAT_EQ(ItemData::CalculateValue(10, 5, 0, 1.1f), 60);
  EXPECT_FLOAT_EQ(ItemData::CalculateValue(10, 4, 1, 1.1f), 82);

  ItemData item;
  // Tiers are cumulative: index 1 gathers tiers 0 and 1, the latter empty, for 2 modifiers. Index
  // 9 is past the end and gathers all three tiers in order, so c comes last.
  item.RarityModifiers = {{"", {{"a", 1}, {"b", 1}}}, {}, {"", {{"c", 1}}}};
  EXPECT_EQ(Count(item.GetModifiersDataFor(1)), 2);
  ASSERT_EQ(Count(item.GetModifiersDataFor(9)), 3);
  EXPECT_EQ(item.GetModifiersDataFor(9).back().Id, "c");
}

TEST_F(Gear, AGeneratorGivesAnItemThatExistsAtTheDrawnRarity) {
  GeneratorData blank;
  blank.Reset();
  // The draws are random, so the limits are checked over many of them.
  for (int i = 0; i < 40; ++i) {
    const ItemFullInformation rare = GearManager::GenerateFullInformation("generator.chest", 3);
    ASSERT_TRUE(rare.Item);
    EXPECT_GE(rare.Rarity, 2);
    EXPECT_EQ(Count(rare.Modifiers), rare.Rarity);
    const ItemFullInformation plain = GearManager::GenerateFullInformation(blank, 1);
    EXPECT_EQ(plain.Rarity, 0);
    EXPECT_EQ(plain.Item->Rarity.x, 0);
  }
  EXPECT_FALSE(GearManager::GenerateFullInformation("generator.unknown", 1).Item);
}

TEST_F(Gear, TheTablesAgree) {
  const auto attributes = PlayerParametersData::GetPrimaryAttributes();
  std::vector<int> itemsOfType(GearData::GetTypes().size());
  for (const ItemData* item : ItemData::GetFiles()) {
    SCOPED_TRACE(item->Id);
    // Comparing addresses also proves the ids unique, since a lookup cannot return two items for
    // one id.
    EXPECT_EQ(ItemData::GetItem(item->Id), item);
    const int type = GearData::GetTypeIndex(item->Type);
    EXPECT_EQ(GearData::GetTypes()[type].Name, item->Type);
    ++itemsOfType[type];
    // Stops before the loop below would read past the shorter list. That loop needs the same ids
    // in the same order.
    ASSERT_EQ(item->BaseAttributes.size(), attributes.size());
    for (int i = 0; i < Count(attributes); ++i) EXPECT_EQ(item->BaseAttributes[i].Id, attributes[i].Id);
    EXPECT_LE(item->RarityModifiers.size(), GearData::GetRarities().size());
    for (const auto& modifier : item->GetModifiersDataFor(5))
      EXPECT_TRUE(PlayerParametersData::FindModifier(modifier.Id));
  }
  for (const int items : itemsOfType) EXPECT_GE(items, 2);
  for (int rarity = 0; rarity < 6; ++rarity) EXPECT_TRUE(ItemData::GetRandomItemForRarity(rarity));

  // Taken by copy, because LevelSkill is appended below to be checked with the others and the
  // settings must stay as they are.
  for (auto level : SkillTreeSettings::GetFile()->GetLevelsFor(1)) {
    EXPECT_FALSE(level.Skills.empty()) << "nothing past a level without skills can be bought";
    level.Skills.push_back(level.LevelSkill);
    for (const auto& skill : level.Skills) {
      // The type of a skill decides where its id is looked up: stats among the primary attributes,
      // the others among the modifiers.
      const bool isStat = skill.Type == SkillTreeSettings::SkillType::Stats;
      EXPECT_TRUE(isStat ? PlayerParametersData::FindPrimaryAttribute(skill.Id)
                         : PlayerParametersData::FindModifier(skill.Id));
      EXPECT_TRUE(Contains(std::vector<std::string>{kCoinsId, kGemsId}, skill.CurrencyId));
    }
  }
}

TEST_F(Gear, SolvingDoesNotCompoundAndHandsBackWhatFeedsNothing) {
  ParameterTotals given;
  given.PrimaryAttributes["Health"] = 100;
  for (const char* id : {"Bonus health", "Health %", "Luck", "Attack %", "Unknown"}) given.Modifiers[id] = 10;
  const ParameterTotals solved = SolverData::Solve(given.PrimaryAttributes, given.Modifiers);
  // Both bonuses apply to the given 100: 100 + 10 + 10% of 100 = 120. Compounding would give 110 *
  // 1.1 = 121.
  EXPECT_FLOAT_EQ(solved.PrimaryAttributes.At("Health"), 120);
  given.Modifiers.Remove("Bonus health");
  given.Modifiers.Remove("Health %");
  // The two health modifiers are used up. The others come back untouched, including Attack %,
  // because no Attack attribute was given.
  EXPECT_EQ(solved.Modifiers, given.Modifiers);
}

TEST_F(Gear, TheTotalsCountWornGearAndAuthoredSkillsOnly) {
  EXPECT_EQ(InformationManager::GetFinalInfo().PrimaryAttributes.At("Attack"), 0);
  GearStore::Equip(GearStore::Add({"gear.gloves_power", 1, 2}), 2);
  // Added but never equipped, so it must not show in the totals.
  GearStore::Add({"gear.ring_ruby", 5, 9});
  for (const char* key : {"0", "0_0", "1_0", "9", "9_0"}) GameData::GetSkillTreeSkills().Set(key, true);

  // 32 from the gloves and 10 from two skills; then 5% of that, and the gloves' bonus of 10.
  EXPECT_FLOAT_EQ(InformationManager::GetCollectedInfo().PrimaryAttributes.At("Attack"), 42);
  // 42 + 2.1 + 10 = 54.1. The percentage is taken before the flat bonus joins; 5% of 52 would give
  // 54.6.
  EXPECT_FLOAT_EQ(InformationManager::GetFinalInfo().PrimaryAttributes.At("Attack"), 54.1f);
}

TEST_F(Gear, GeneratedLevelsGrowLinearlyToTenPastThePlayer) {
  SkillTreeSettings settings;
  settings.Levels.resize(3);
  // The default level has no skills yet, so nothing is generated after the three listed levels.
  EXPECT_EQ(Count(settings.GetLevelsFor(1)), 3);

  settings.DefaultLevel.Skills = {{{}, "Attack", 2, kCoinsId, 100}};
  settings.DefaultLevelMultiplier = 1.5f;
  const auto levels = settings.GetLevelsFor(1);
  // Player level 1 plus ten.
  ASSERT_EQ(Count(levels), 11);
  // Growth counts from index 0 and is linear: 100 * (1 + 3 * 0.5) = 250, then 300 at index 4,
  // where the amount is 2 * (1 + 4 * 0.5) = 6.
  EXPECT_EQ(levels[3].Skills[0].Price, 250);
  EXPECT_EQ(levels[4].Skills[0].Price, 300);
  EXPECT_FLOAT_EQ(levels[4].Skills[0].Amount, 6);
}

}  // namespace
