/*
 * Checks when formations spawn, how they move and retire, and what health, members and colours
 * they are given. Probe formations record what the spawner hands them and stay on the road until
 * they retire or a test disables them, so a test controls when the road is empty. They are looked
 * up by order of spawning and remain in that list after being disabled, which keeps the indices
 * steady.
 */
#include <gmock/gmock.h>

#include "run/core/Damage.h"
#include "run/core/RunState.h"
#include "run/stage/EnemiesLayoutSpawner.h"
#include "run/stage/StageFixtures.h"
#include "support/ExpectedLog.h"
#include "support/Sandbox.h"

namespace {

using namespace run;
using namespace support;
using enum GameEventType;
using testing::ElementsAre;

// The index follows the order of spawning over the whole stage, not within a section. An index
// that has not spawned yet throws.
ProbeLayout& Spawned(int index) { return *ProbeLayout::All().at(index); }

void UntilSpawned(support::Run& game, int count) {
  game.Until(
      "formations to spawn", [count] { return Count(ProbeLayout::All()) >= count; }, 20);
}

std::vector<EnemyType> TypesOf(const ProbeLayout& layout) {
  std::vector<EnemyType> types;
  for (const EnemySpawnData& member : layout.members) types.push_back(member.Type);
  return types;
}

TEST(Spawner, AnEmptyRoadBringsTheTimetableForwardAndKeepsItsGaps) {
  support::Run game(StageOf({Section({ProbeAt(0), ProbeAt(5), ProbeAt(10), ProbeAt(12), ProbeAt(50)})}));
  game.Start();
  game.RunGameTime(1);
  Spawned(0).StartDisable();
  // Disabling the only formation empties the road, and the entry due at 5 spawns within that very
  // call.
  ASSERT_EQ(Count(ProbeLayout::All()), 2);
  game.RunGameTime(1);
  Spawned(1).StartDisable();
  UntilSpawned(game, 4);
  // The entries at 10 and 12 are brought forward together, so the second still follows 2 after the
  // first.
  EXPECT_NEAR(Spawned(3).spawnedAtDistance - Spawned(2).spawnedAtDistance, 2, 0.05);

  Spawned(2).StartDisable();
  // One formation is still on the road, so the entry at 50 is not brought forward yet. It spawns
  // when that one goes, which finishes the spawning.
  EXPECT_EQ(game.CountOf(LayoutsSpawnFinished), 0);
  Spawned(3).StartDisable();
  EXPECT_EQ(game.CountOf(LayoutsSpawnFinished), 1) << "the last entry was spawned early";
  EXPECT_EQ(game.CountOf(AllLayoutsDisabled), 0);
  Spawned(4).StartDisable();
  EXPECT_EQ(game.CountOf(AllLayoutsDisabled), 1);
}

TEST(Spawner, FormationsRideTheirLanesStopAndRetire) {
  support::Run game(
      StageOf({Section({ProbeAt(0, R"("MovementType": "MovingFast", "SpawnOffset": [1, 0, 0])"),
                        ProbeAt(0, R"("MovementType": "MovingFast", "AdditionalDisableDistance": 6)"),
                        ProbeAt(0, R"("MovementType": "StartMoveAndStop", "MovementDuration": 3)"),
                        ProbeAt(0, R"("MovementType": "Static", "DisableByDuration": true, "ActiveDuration": 2)")})}));
  game.Start();
  game.RunGameTime(1);
  EXPECT_EQ(Spawned(0).Owner().Position().x, 1);
  // Formations start at 8.5, where the static one stays. One second on the fast lane, at 3 per
  // second, leads to 5.5.
  EXPECT_NEAR(Spawned(0).Owner().Position().z, 5.5, 0.2);
  EXPECT_EQ(Spawned(3).Owner().Position().z, 8.5);
  EXPECT_TRUE(Spawned(3).IsLayoutEnabled());
  game.RunGameTime(5);
  // After 6 seconds the fast formations are 18 down the road. They retire 15 behind their spawn
  // point, which the first has passed; the second has 6 more, and so 21, to go.
  EXPECT_FALSE(Spawned(0).IsLayoutEnabled());
  EXPECT_TRUE(Spawned(1).IsLayoutEnabled());
  // MovementDuration is a distance, not a time: 8.5 less 3 is 5.5, while three seconds on the
  // normal lane would have covered 4.2.
  EXPECT_NEAR(Spawned(2).Owner().Position().z, 5.5, 0.1);
  EXPECT_FALSE(Spawned(3).IsLayoutEnabled());
}

TEST(Spawner, FormationsOfAnEarlierSectionRollOnWithoutHoldingUpThisOne) {
  const std::string repeating = fmt::format(R"("_spawnRepeatingEnemies": true, "_delayStartSpawnRepeating": 1,
      "_repeatInterval": 2, "repeatingLayouts": [{}], "_endCondition": "ByScript")",
                                            ProbeAt(0.5f));
  support::Run game(StageOf({Section({ProbeAt(0)}), Section({ProbeAt(0)}, R"("_endCondition": "AllLayoutsDisabled")"),
                             Section({}, repeating)}));
  game.Start();
  UntilSpawned(game, 2);
  Spawned(1).StartDisable();
  UntilSpawned(game, 4);
  // The second section waited for all of its formations to go, yet it ended while this one from
  // the first section was still rolling: only a section's own formations hold it up.
  EXPECT_TRUE(Spawned(0).IsLayoutEnabled());
  // The repeating delay of 1 and the entry's own 0.5 make 1.5 from the section's start; the next
  // round follows one interval of 2 later.
  EXPECT_NEAR(Spawned(2).spawnedAtDistance - game.Service<ISectionManager>().SectionStartTime(), 1.5, 0.1);
  EXPECT_NEAR(Spawned(3).spawnedAtDistance - Spawned(2).spawnedAtDistance, 2, 0.1);
  game.Until("the first to retire", [] { return !Spawned(0).IsLayoutEnabled(); });
}

TEST(Spawner, HealthFollowsTheHerosDamageUnlessTheEntrySetsIt) {
  // A fixed damage estimate, so that the expected health does not depend on the hero's weapons. It
  // has to be bound before Start, as the first entries spawn at distance 0.
  struct FiveDps final : Object, IDpsManager {
    float GetDps() const override { return 5; }
  } dps;
  support::Run game(StageOf(
      {Section({ProbeAt(0, R"("ChildAmount": 4, "AdditionalEnemies": [{"Type": "Armored", "MaxAmount": 2}])"),
                ProbeAt(0, R"("ChildAmount": 1, "Difficulty": "VeryHard")"),
                ProbeAt(0, R"("ChildAmount": 2, "OverrideAutoBalance": true, "HexHealth": 3,
                            "ChildSettings": [{"StackValue": 9}, {"StackValue": 6, "Chance": 1}])"),
                ProbeAt(0, R"("OverrideAutoBalance": true, "UseBossHealth": true, "BossHealthPercent": 0.5)")})},
      {{"data/run/AutoBalance", R"({"type": "AutoBalanceSettings"})"},
       {"data/StagesMetaDataList", R"({"type": "StagesMetaDataList", "_stagesMetaData": [{"BossHealth": 7}]})"}}));
  game.Service<Container>().Bind<IDpsManager>(dps);
  game.Start();
  UntilSpawned(game, 4);

  EXPECT_EQ(Spawned(0).itemHealth, 5);
  // The special enemies come first, and Basic ones fill the rest up to ChildAmount.
  EXPECT_THAT(TypesOf(Spawned(0)),
              ElementsAre(EnemyType::Armored, EnemyType::Armored, EnemyType::Basic, EnemyType::Basic));
  for (const EnemySpawnData& member : Spawned(0).members) EXPECT_THAT(member.Health, testing::AnyOf(9, 10));
  EXPECT_EQ(Spawned(1).itemHealth, 7);
  EXPECT_EQ(Spawned(2).itemHealth, 3);
  // The second setting has a chance of 1, so its 6 is drawn for every member, whatever the first
  // one says.
  EXPECT_EQ(Spawned(2).members.at(1).Health, 6);
  // Half of the stage's boss health of 7 is 3.5, which is rounded to 4. The entry asks for no
  // children, so the member list is empty.
  EXPECT_EQ(Spawned(3).itemHealth, 4);
  EXPECT_TRUE(Spawned(3).members.empty());
}

TEST(Spawner, AStackValueFallsToTheFirstWhenTheChancesFallShortAndIsMissingFromAnEmptyList) {
  support::Sandbox sandbox;
  const std::vector<LayoutChildSpawnSettings> short_{{9, 0.2f}, {6, 0.3f}};
  std::map<int, int> drawn;
  for (int i = 0; i < 400; ++i) ++drawn[EnemiesLayoutSpawner::GetRandomChild(short_)];
  EXPECT_EQ(Count(drawn), 2);
  // The chances add up to 0.5 and the missing half goes to the first entry. That gives 9 a share
  // of 0.7 against 0.3 for 6, or about 280 against 120 of the 400 draws.
  EXPECT_GT(drawn[9], drawn[6]);

  const support::ExpectedLog error("Child settings are empty");
  EXPECT_EQ(EnemiesLayoutSpawner::GetRandomChild({}), -1);
  EXPECT_EQ(error.Count(), 1);
}

TEST(Spawner, ASectionChoosesItsPaletteAndAFormationItsColours) {
  support::Run game(StageOf({Section({ProbeAt(0, R"("UseMultipleColors": true, "ColorsAmount": 5)"), ProbeAt(0)},
                                     R"("_overrideColors": true, "_overrideColorIndex": 1)")},
                            {{"data/palettes/Palettes", R"({"type": "ColorPalettesByType", "_palettesByType": {
                                "Legacy": {"_palettes": [{"Colors": ["ink"]}, {"Colors": ["gold", "sky"]}]}}})"}}));
  game.Start();
  UntilSpawned(game, 2);
  // Index 1 picks the second palette. Five colours are asked for but it has two, so both are used,
  // in whatever order they are drawn.
  EXPECT_THAT(Spawned(0).palette.Colors, testing::UnorderedElementsAre(*Color::Parse("gold"), *Color::Parse("sky")));
  // Without UseMultipleColors a formation gets a single colour, the same as its boss colour.
  EXPECT_THAT(Spawned(1).palette.Colors, ElementsAre(Spawned(1).palette.BossColor));
}

TEST(Spawner, BadDataIsLoggedOnceAndTheStageGoesOn) {
  // The expected logs are set up before the run, so that messages from its loading would be
  // counted too.
  const ExpectedLog noTemplate("Unable to load layout: Lost, prefab is null");
  const ExpectedLog noComponent("Layout prefab does not have EnemiesLayout component");
  const ExpectedLog noPalette("Palette type 'Legacy' not found.");
  const ExpectedLog crowded("has no room for 5 special enemies");
  support::Run game(
      StageOf({Section({R"({"DisplayText": "Lost"})"}, R"("_endCondition": "AllLayoutsDisabled")"),
               Section({R"({"LayoutPrefab": "templates/effects/Hit"})",
                        ProbeAt(0, R"("ChildAmount": 2, "AdditionalEnemies": [{"Type": "Hidden", "MaxAmount": 5}])")}),
               Section({ProbeAt(0)})},
              {{"data/palettes/Palettes", R"({"type": "ColorPalettesByType"})"}}));
  game.Start();
  // The two probes belong to the second and third sections. Reaching both shows that an entry
  // without a template does not hold up its section, and that the faulty entry beside the first
  // probe is passed over.
  UntilSpawned(game, 2);
  // Five special enemies are asked for where only two fit, so the surplus is dropped and no Basic
  // one is left.
  EXPECT_THAT(TypesOf(Spawned(0)), ElementsAre(EnemyType::Hidden, EnemyType::Hidden));
  // With no palette of the wanted type, the formation falls back to plain white.
  EXPECT_THAT(Spawned(0).palette.Colors, ElementsAre(kWhite));
  for (const ExpectedLog* log : {&noTemplate, &noComponent, &noPalette, &crowded}) EXPECT_EQ(log->Count(), 1);
}

}  // namespace
