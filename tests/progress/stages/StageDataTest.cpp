/*
 * Checks three stage tables loaded from small JSON texts: layouts that repeat, prizes that grow by
 * formula and worlds that start at a given stage. Table plants a text as an asset and loads it as
 * the wanted type, and the tests then query it inside and outside its range. Bad indexes are
 * expected to log an error and still return a usable or null result.
 */
#include "engine/core/Random.h"
#include "progress/stages/LevelLayoutSO.h"
#include "progress/stages/StagesMetaDataList.h"
#include "progress/worlds/WorldsData.h"
#include "support/Sandbox.h"

namespace {

using namespace progress;

// The result refers to the loaded asset and is not a copy. The path is fixed, so the tests load
// one table per sandbox.
template <class T>
const T& Table(support::Sandbox& game, std::string json) {
  game.device.SetAsset("data/Table.json", std::move(json));
  return *Assets::Find<T>("data/Table");
}

TEST(StageData, ALoopedStageAlwaysReplaysOneLayoutAndLeavesTheSharedDrawsAlone) {
  support::Sandbox game;
  const auto& list = Table<LevelListSO>(game, R"({"type": "LevelListSO", "_levelLayouts": [{}, {}, {}]})");
  // A copy of the generator's state, to compare with the shared one after the lookups.
  Random untouched = Random::Shared();
  std::vector<const LevelLayoutSO*> replayed;
  for (int stage = 3; stage < 30; ++stage) {
    replayed.push_back(list.GetLevelLayout(stage));
    EXPECT_EQ(list.GetLevelLayout(stage), replayed.back());
  }
  for (const LevelLayoutSO* layout : list.LevelLayouts()) EXPECT_TRUE(Contains(replayed, layout));
  // Equal next values prove that picking a layout took no draw from the shared generator.
  EXPECT_EQ(Random::Shared().Bits(), untouched.Bits());

  const support::ExpectedLog error("Level index -1 is out of range");
  EXPECT_EQ(list.GetLevelLayout(-1), nullptr);
}

TEST(StageData, PrizesGrowByFormulaPastTheList) {
  support::Sandbox game;
  const auto& list = Table<StagesMetaDataList>(game, R"({"type": "StagesMetaDataList",
      "_stagesMetaData": [{"BossHealth": 7, "CardsReward": [{"Amount": 9}]}],
      "_loopingStartingBossHealth": 100, "_loopingAddedPerStageBossHealth": 2.5,
      "_loopingStartingCardsReward": [{"CardType": "Uzi", "Amount": 1}], "_loopingAddedPerStageCardsReward": 0.5})");
  // Growth is rounded half to even before it joins the start. Stage 2 is one step past the first
  // formula stage: 2.5 becomes 2, giving 102, and 0.5 becomes 0, leaving 1 card. Stage 4 is three
  // steps on: 7.5 becomes 8 and 1.5 becomes 2, giving 108 and 3. Index -1 logs an error and gets
  // the first entry.
  const struct {
    int stage, bossHealth, cards;
  } cases[] = {{0, 7, 9}, {1, 100, 1}, {2, 102, 1}, {4, 108, 3}, {-1, 7, 9}};
  const support::ExpectedLog error("Stage index -1 is out of range");
  for (const auto& c : cases) {
    const StageMetaData data = list.GetStageMetaData(c.stage);
    EXPECT_EQ(data.BossHealth, c.bossHealth) << c.stage;
    EXPECT_EQ(data.CardsReward.at(0).Amount, c.cards) << c.stage;
  }
}

TEST(StageData, AStageLiesInTheLastWorldThatHasBegun) {
  support::Sandbox game;
  const auto& worlds = Table<WorldsData>(game, R"({"type": "WorldsData", "_worldInfos": [
      {"DisplayName": "late", "StartingAtStage": 11}, {"DisplayName": "early", "StartingAtStage": 2},
      {"DisplayName": "tied", "StartingAtStage": 11}]})");
  EXPECT_EQ(worlds.GetWorldByStageIndex(9).DisplayName, "early");
  // Indexes count from 0 and starting stages from 1, so index 10 is stage 11. The list need not be
  // sorted, and of two worlds with the same start the first listed wins.
  EXPECT_EQ(worlds.GetWorldByStageIndex(10).DisplayName, "late");
  const support::ExpectedLog error("No matching world found");
  // Index 0 is stage 1, before the earliest start of 2, so a default world comes back.
  EXPECT_EQ(worlds.GetWorldByStageIndex(0).WorldType, WorldType::None);
}

}  // namespace
