/*
 * Checks the campaign's data for variety and a few of its stages for being winnable. The data
 * tests read the level list or the stage list, collect what they meet into sets and judge by size
 * or membership, so repeats do no harm unless a test forbids them. The last test plays instead,
 * sending the bot through sample stages with a typical player's save.
 */
#include <gmock/gmock.h>

#include "campaign/RunReport.h"
#include "campaign/TypicalPlayer.h"
#include "engine/core/ContentFiles.h"
#include "progress/stages/LevelLayoutSO.h"
#include "progress/stages/SectionLayoutSO.h"
#include "progress/stages/Stages.h"
#include "support/Sandbox.h"

namespace campaign {
namespace {

using namespace progress;

// Reports every missing value by name, since EXPECT_TRUE carries on after a failure.
template <class Enum>
void ExpectAllOf(const std::set<Enum>& seen) {
  for (const auto& kind : Enumerators<Enum>()) EXPECT_TRUE(seen.contains(kind.value)) << EnumName(kind.value);
}

TEST(Campaign, EveryFormationEnemyAndKindOfSectionTurnsUp) {
  const support::Sandbox sandbox;
  const auto& levels = Assets::Find<LevelListSO>("data/LevelList")->LevelLayouts();
  ASSERT_EQ(Count(levels), kAuthoredStages);

  std::set<const GameObject*> formations;
  // Only additional enemies are gathered below, so Basic goes in beforehand and needs no entry
  // that names it.
  std::set enemies{EnemyType::Basic};
  std::set<SectionIndicationType> banners;
  for (const LevelLayoutSO* level : levels) {
    for (const SectionLayoutSO* section : level->SectionLayouts()) {
      banners.insert(section->IndicationType());
      for (const LayoutSpawnSettings& entry : section->LayoutsSettings()) {
        // Formations are told apart by address, so this has to be the same object that
        // FindTemplate gives for the path further down.
        formations.insert(&*entry.LayoutPrefab);
        for (const auto& special : entry.AdditionalEnemies) enemies.insert(special.Type);
      }
    }
  }

  ExpectAllOf(enemies);
  ExpectAllOf(banners);
  // These are parts of other formations, or belong to the bonus phase.
  const std::set<std::string> unlisted{"bosses/Boss", "special/SlingshotPost", "bonus/Double", "bonus/Triple"};
  const std::string folder = "templates/formations";
  for (const std::string& path : ContentFiles::List(folder)) {
    // The cut drops the folder and its slash: templates/formations/bosses/Boss is looked up as
    // bosses/Boss.
    EXPECT_TRUE(unlisted.contains(path.substr(folder.size() + 1)) || formations.contains(Assets::FindTemplate(path)))
        << path;
  }
}

// A boss is its formation, which decides its look, movement and guards' places, and how many guards it keeps.
TEST(Campaign, NoStageOfTheFirstWorldEndsWithTheSameBossAsTheOneBefore) {
  const support::Sandbox sandbox;
  const auto& levels = Assets::Find<LevelListSO>("data/LevelList")->LevelLayouts();
  std::pair<const GameObject*, int> before;
  std::set<std::pair<const GameObject*, int>> bosses;
  for (int stage = 1; stage <= 10; ++stage) {
    // A boss is the first entry of its stage's last section.
    const LayoutSpawnSettings& entry = levels[stage - 1]->SectionLayouts().back()->LayoutsSettings().front();
    const std::pair<const GameObject*, int> boss{&*entry.LayoutPrefab, entry.ChildAmount};
    EXPECT_NE(boss, before) << "stage " << stage;
    bosses.insert(before = boss);
  }
  // Two bosses taking turns would pass the check of neighbours, hence this floor.
  EXPECT_GE(Count(bosses), 5);
}

TEST(Campaign, EveryStageHasItsOwnNameAndPictureAndThreeSoundMilestones) {
  using enum StageAchievementType;
  const support::Sandbox sandbox;
  const std::vector<StageData>& stages = Assets::Find<Stages>("data/Stages")->StagesInformation;
  ASSERT_EQ(Count(stages), kListedStages);

  // Ids and titles share one set, so a title may not equal any id either, its own included.
  std::set<std::string> names;
  std::set<const Sprite*> pictures;
  // None counts as seen from the start, so the closing check asks for no milestone of that kind.
  std::set allKinds{None};
  for (const StageData& stage : stages) {
    SCOPED_TRACE(stage.Id);
    EXPECT_TRUE(names.insert(stage.Id).second && names.insert(stage.Title).second);
    EXPECT_TRUE(stage.Icon);
    // The looped stages borrow the pictures of the authored ones.
    if (Count(pictures) < kAuthoredStages) EXPECT_TRUE(pictures.insert(stage.Icon).second);
    std::set<StageAchievementType> kinds;
    for (const auto& milestone : stage.Milestones) {
      // A run tracks one milestone of each kind, and the two kinds of combo share one goal.
      kinds.insert(milestone.AchievementType == ReachXComboYTimes ? ReachXCombo : milestone.AchievementType);
      allKinds.insert(milestone.AchievementType);
      EXPECT_FALSE(milestone.Rewards.empty());
    }
    EXPECT_EQ(Count(kinds), 3);
  }
  ExpectAllOf(allKinds);
}

class CampaignStage : public testing::TestWithParam<int> {};

// Seeds 1 to 8 each start a new run, and the first win ends the test. A later seed is played only
// after a loss.
TEST_P(CampaignStage, FallsToTheBotWithinAFewTries) {
  for (int seed = 1; seed <= 8; ++seed) {
    support::Run game(TypicalRun(GetParam(), seed));
    if (PlayAndReport(game, seed).isWon) return;
  }
  ADD_FAILURE() << "lost every try";
}

// One from each world, and one past the authored stages.
INSTANTIATE_TEST_SUITE_P(Campaign, CampaignStage, testing::Values(8, 13, 22, 41), testing::PrintToStringParamName());

}  // namespace
}  // namespace campaign
