/*
 * Checks how season points become a level, which pass entries pay, and what the screen tells the
 * player. Progress is written straight into GameData, and the results are read back through scene
 * paths, stored wealth and stored claims. Claims and reward tables count from 0 while the entries
 * on screen count from 1, so Level20 pays GoldRewards[19].
 */
#include "../rewards/RewardsFixture.h"
#include "menu/quests/Screen_Pass.h"
#include "progress/rewards/PassSettings.h"

namespace {

using namespace menu;
using namespace support;

TEST(SeasonPass, PointsOpenEntriesAndTheListOpensAtTheFirstUnclaimed) {
  RewardsGame game;
  game.Open("Hub/Pass");
  game.Picture("pass_fresh");
  game.Back();

  // At 60 points a level, 1230 points fill 20 levels and half of the next, hence rank 21 and a
  // slider at 0.5.
  GameData::SetPass_Counter(20 * 60 + 30);
  // Indexes 0 to 18 mark levels 1 to 19 as claimed on both tracks, which leaves level 20 as the
  // first unclaimed.
  for (int index = 0; index < 19; ++index) {
    GameData::GetPassRewards().Set(std::to_string(index), true);
    GameData::GetPassGoldRewards().Set(std::to_string(index), true);
  }
  game.Open("Hub/Pass");
  EXPECT_EQ(game.TextOf("PassScreen/Rank"), "21");
  EXPECT_EQ(game.Find<Slider>("PassScreen/Points").Value(), 0.5f);
  const Rect view = game.Find<RectTransform>("PassScreen/List").ScreenRect();
  EXPECT_TRUE(view.Contains(game.Find<RectTransform>("PassScreen/Free/Level18").ScreenCenter()));
  EXPECT_FALSE(view.Contains(game.Find<RectTransform>("PassScreen/Free/Level17").ScreenCenter()));
  game.Tap("PassScreen/Gold/Level20");
  game.Collect();
  EXPECT_EQ(Wealth::Stored(), Wealth() + TableOf<PassSettings>().GoldRewards[19]);
  EXPECT_TRUE(game.IsShown("PassScreen/Gold/Level20/Claimed"));
  EXPECT_TRUE(game.IsShown("PassScreen/Free/Level21/Tag"));
  EXPECT_FALSE(game.IsShown("PassScreen/Free/Level22/Tag"));
  game.Picture("pass_part_way");

  // The largest counter must neither overflow nor pass the last level, 30.
  GameData::SetPass_Counter(std::numeric_limits<int>::max());
  EXPECT_EQ(game.Find<Screen_Pass>().GetCurrentLevel(), 30);
}

// Only quests' stars raise the level, so a player whose quests are still locked is told when they open.
TEST(SeasonPass, ItSaysWhatRaisesTheLevelForThePlayerAsTheyAre) {
  const struct {
    int stage;
    const char* hint;
  } cases[] = {{0, "Quest stars <sprite=art/icons/star> start at Stage 3"},
               {5, "Quest stars <sprite=art/icons/star> raise your level"}};
  for (const auto& each : cases) {
    RewardsGame game;
    progress::GameData::SetStage_Current(each.stage);
    game.Open("Hub/Pass");
    EXPECT_EQ(game.TextOf("PassScreen/Season/Hint"), each.hint) << "at stage " << each.stage;
    const Text& hint = game.Find<Text>("PassScreen/Season/Hint");
    // The hint is laid out at the size of its own rectangle, so a longer wording that no longer
    // fits fails here.
    EXPECT_FALSE(hint.LaidOutIn(RectTransform::Of(hint.Owner()).LaidOutRect().Size()).Overflows());
    if (each.stage == 0) game.Picture("pass_quests_locked");
  }
}

TEST(SeasonPass, AnEntryOfTheOldSeasonPaysNothingAndMarksNothing) {
  for (const bool isTappedAtMidnight : {true, false}) {
    RewardsGame game;
    GameData::SetPass_Counter(150);
    game.SetClock({2026, 3, 31, 23});
    game.Open("Hub/Pass");
    // Set on the device without running a frame, unlike SetClock, so the screen still shows March
    // when the entry is clicked. The second case skips the click and lets the frame alone meet the
    // new month.
    game.device.SetLocalTime({2026, 4, 1});
    if (isTappedAtMidnight) game.Find<Button>("PassScreen/Free/Level3").Clicked();
    game.Step();
    EXPECT_EQ(Wealth::Stored(), Wealth());
    EXPECT_EQ(GameData::GetPassRewards().Count(), 0);
    EXPECT_EQ(game.TextOf("PassScreen/Rank"), "1");
    EXPECT_FALSE(game.IsShown("PassScreen/Free/Level3/Tag"));
  }
}

TEST(SeasonPass, WithNoPointsPerLevelItStaysAtOneAndAHiddenTrackDoesNotCount) {
  RewardsGame game(0, {{"data/PassSettings", R"("PointsPerLevel": 0)"},
                       {"scenes/menu/PassScreen", R"("Screen_Pass": {"_allowGolden": false})"}});
  GameData::SetPass_Counter(500);
  game.Open("Hub/Pass");
  EXPECT_EQ(game.TextOf("PassScreen/Rank"), "1");
  EXPECT_EQ(game.Find<Slider>("PassScreen/Points").Value(), 0);
  EXPECT_FALSE(game.IsShown("PassScreen/Gold"));
  game.Tap("PassScreen/Free/Level1");
  // The gold entry of level 1 is still unclaimed, but its track is hidden and so must not keep the
  // badge lit.
  EXPECT_FALSE(game.IsShown("Hub/Pass/Badge"));
}

}  // namespace
