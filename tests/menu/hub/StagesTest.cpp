/*
 * Covers choosing a stage on the hub and in the picker, and the milestones shown for it. Saves are
 * set up by ReachStage, whose number is both the highest stage reached and the one selected,
 * counted from zero. Tests that need a certain stage or milestone replace the table of stages with
 * a single entry, while the others read the real one through ListedStages. Positions are measured
 * against the battle button, which stands for the middle of the screen.
 */
#include "HubFixture.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/Ui.h"
#include "menu/core/ScreensReferenceManager.h"
#include "menu/hub/MilestoneProgressionUI.h"
#include "menu/hub/Model_StageProgression.h"
#include "menu/hub/StageList.h"

namespace {

using namespace menu;
using namespace support;
using State = MilestoneProgressionUI::MilestoneState;

float OffCentre(const Game& game, GameObject& object) {
  // Signed: above zero means that the object lies to the right of the battle button.
  return RectTransform::Of(object).ScreenCenter().x - game.Find<RectTransform>("Hub/Battle").ScreenCenter().x;
}

TEST(HubStages, TheArrowsStayAmongTheReachedStages) {
  // Stages 0 and 1 are reached and 1 is selected, so there is a way back but none forward.
  HubGame game([] { ReachStage(1); });
  EXPECT_FALSE(game.IsShown("Hub/Next"));
  game.Tap("Hub/Previous");
  EXPECT_EQ(game.TextOf("Hub/StageTitle"), ListedStages()[0].Title);
  EXPECT_FALSE(game.IsShown("Hub/Previous"));
  game.Tap("Hub/Next");
  EXPECT_EQ(GameData::Stage_Selected(), 1);
}

TEST(HubStages, ClearingTheLastStageKeepsItSelected) {
  // Clearing the last of n stages leaves n reached, one past the end of the list. That number is
  // kept, but the selection has to stop at n - 1, since it is used to look up a stage.
  HubGame game([] { ReachStage(Count(ListedStages())); });
  game.Run(0.5);
  game.Picture("hub_last_stage");
  EXPECT_EQ(GameData::Stage_Current(), Count(ListedStages()));
  EXPECT_EQ(GameData::Stage_Selected(), Count(ListedStages()) - 1);
  EXPECT_EQ(game.TextOf("Hub/StageTitle"), ListedStages().back().Title);
  EXPECT_FALSE(game.IsShown("Hub/Next"));
}

TEST(HubStages, ThePickerRestsOnWholeStagesAndSelectsOnlyReachedOnes) {
  HubGame game([] { ReachStage(2); });
  game.Tap("Hub/Island");
  game.Run(0.4);
  game.Picture("hub_picker");
  EXPECT_EQ(game.TextOf("StageScreen/Name"), "03. " + ListedStages()[2].Title);
  game.Tap("StageScreen/Next");
  game.Run(0.5);
  game.Picture("hub_picker_locked");
  EXPECT_FALSE(game.IsShown("StageScreen/Select"));

  // A long pull to the right brings earlier stages back. Where the list comes to rest isn't fixed,
  // so the test reads it from the name and works from there.
  game.Drag({0.1f, 0.55f}, {0.95f, 0.55f}, 2);
  game.Run(3);
  // Reads the leading digits and stops at the dot: "02. " gives 2, which is stage 1 in the save.
  const int resting = std::stoi(game.TextOf("StageScreen/Name")) - 1;
  EXPECT_LT(resting, 3);
  // Child 0 of the list isn't a stage, so stage 1 is child 2.
  EXPECT_NEAR(OffCentre(game, game.Find("StageScreen/Items").Child(resting + 1)), 0, 1);
  game.Tap("StageScreen/Previous");
  game.Run(1);
  game.Tap("StageScreen/Select");
  // Previous has gone one stage back from the resting one. From stage 1 that is stage 0, shown as
  // "STAGE 1", so the list must not have come to rest on the very first stage.
  EXPECT_EQ(GameData::Stage_Selected(), resting - 1);
  EXPECT_EQ(game.TextOf("Hub/StageNumber"), fmt::format("STAGE {}", resting));
  EXPECT_FALSE(game.IsShown("StageScreen"));
}

TEST(HubStages, ABattlePlaysItsStagesOwnMusic) {
  HubGame game({}, R"("StagesInformation": [{"Id": "only", "Audio": "sound/music/world3"}])");
  game.Tap("Hub/Battle");
  game.Run(1);
  EXPECT_GT(AudioSystem::Shared().PresentGain("sound/music/world3"), 0);
  // One second into the battle the menu's music must be silent, not merely quieter.
  EXPECT_EQ(AudioSystem::Shared().PresentGain("sound/music/menu"), 0);
}

// Every milestone is judged as the run ends, won or lost, so none of them may promise a win.
TEST(HubStages, NoMilestoneSaysThatItNeedsAWin) {
  for (const char* kind :
       {"KillXPercent", "CompleteWithoutHit", "CompleteWithWeapon", "ReachXProjectileAmount", "UpgradeXAmount",
        "UseSuperWeaponXTimes", "ReachXCombo", "ReachXComboYTimes", "EarnXCoins"}) {
    SCOPED_TRACE(kind);
    // Doubled braces are fmt's way of writing one. Values and a weapon are given whatever the
    // kind, so that one text serves them all.
    HubGame game({}, fmt::format(R"("StagesInformation": [{{"Id": "only", "Title": "Only", "Icon": "art/stages/coral_1",
        "Milestones": [{{"AchievementType": "{}", "ValueX": 4, "ValueY": 2, "WeaponKey": "Boomerang",
        "WeaponDisplayText": "Boomerang"}}]}}])",
                                 kind));
    const std::string label = game.TextOf("Hub/Chest1/Label");
    // Both spellings are looked for, as the search minds capitals.
    EXPECT_EQ(label.find("Win"), std::string::npos) << label;
    EXPECT_EQ(label.find("win"), std::string::npos) << label;
  }
}

TEST(HubStages, OneStageAndOneMilestoneAreCentred) {
  HubGame game({}, R"("StagesInformation": [{"Id": "only", "Title": "Only", "Icon": "art/stages/coral_1",
      "Milestones": [{"AchievementType": "ReachXComboYTimes", "ValueX": 10, "ValueY": 3}]}])");
  EXPECT_NEAR(OffCentre(game, game.Find("Hub/Chest1")), 0, 1);
  EXPECT_EQ(game.TextOf("Hub/Chest1/Label"), "Combo 10, 3 times");
  game.Tap("Hub/Island");
  game.Run(0.5);
  EXPECT_NEAR(OffCentre(game, game.Find("StageScreen/Items").Child(1)), 0, 1);
  game.Tap("StageScreen/Select");
  EXPECT_EQ(GameData::Stage_Selected(), 0);
}

bool Overlap(const Rect& a, const Rect& b) {
  // The comparisons are strict, so boxes that only touch don't overlap.
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

Rect Grown(const Rect& rect, float share) {
  // Half of the growth goes to each side, which keeps the centre: at a share of 0.06, a width of
  // 100 becomes 106, with 3 more on the left and right.
  const Vec2 grown = rect.Size() * (1 + share);
  return {rect.Center().x - grown.x / 2, rect.Center().y - grown.y / 2, grown.x, grown.y};
}

// On the tallest screen, the widest and the shortest, for every stage.
TEST(HubStages, MilestoneLabelsTakeTwoLinesAtMostAndKeepClearOfTheBattleButton) {
  const IVec2 screens[] = {{540, 1260}, {720, 960}, {600, 800}};
  HubGame game([] { ReachStage(Count(ListedStages())); });
  auto& hub = *ScreensReferenceManager::GetScreenMainMenu();
  for (const IVec2 screen : screens) {
    game.device.SetScreen(screen, screen.y > 1000 ? 48 : 0, screen.y > 1000 ? 24 : 0);
    for (int stage = 0; stage < Count(ListedStages()); ++stage) {
      GameData::SetStage_Selected(stage);
      // The selection is written straight to the save and not through an arrow, so the hub is told
      // to show the new stage before it is measured.
      hub.RefreshStage();
      game.Step(3);
      // As large as it pulses, and a little more.
      const Rect battle = Grown(game.Find<RectTransform>("Hub/Battle").ScreenRect(), 0.06f);
      std::vector<Rect> labels;
      for (const GameObject* chest : game.Find("Hub/Milestones/Chests").Children()) {
        // A stage may have fewer milestones than there are chests, and a chest that is off has no
        // label to keep clear.
        if (!chest->IsActive()) continue;
        const auto& label = *chest->Find("Label")->Get<Text>();
        const Rect box = RectTransform::Of(label.Owner()).ScreenRect();
        const TextLayout& layout = label.LaidOutIn(RectTransform::Of(label.Owner()).LaidOutRect().Size());
        SCOPED_TRACE(fmt::format("{}x{}, stage {}: {}", screen.x, screen.y, stage + 1, label.Value()));
        EXPECT_LE(layout.LineCount(), 2);
        EXPECT_FALSE(layout.Overflows());
        EXPECT_FALSE(Overlap(box, battle)) << "it touches the battle button";
        // Each label is held against those before it, so every pair is compared once.
        for (const Rect& other : labels) EXPECT_FALSE(Overlap(box, other)) << "it runs into its neighbour";
        labels.push_back(box);
      }
    }
  }
}

TEST(HubStages, AReachedMilestonePaysOnceEvenIfItWasAddedLater) {
  HubGame game([] {
    ReachStage(1);
    // The stage's saved list has a single entry, for milestone 0. Milestone 2 is done but lies
    // past the end of that list, and must count as not yet claimed.
    GameData::GetStagesData().Set(ListedStages()[1].Id, {0.6f, {true}});
    GameData::SetCurrentStageAchievementDone(0);
    GameData::SetCurrentStageAchievementDone(2);
  });
  game.Run(0.5);
  game.Picture("hub_milestones");
  std::vector<std::pair<int, int>> claims;
  auto& bar = game.Find<Model_StageProgression>();
  bar.MilestoneClaimedEvent.Subscribe(&bar, [&](int stage, int index) { claims.emplace_back(stage, index); });
  // The first chest is already claimed and the second not reached, so neither may pay. Only the
  // third gives a claim, stage 1 and index 2.
  game.Tap("Hub/Chest1");
  game.Tap("Hub/Chest2");
  game.Tap("Hub/Chest3");
  Dismiss(game, "RewardPopup");
  // The second tap on a claimed chest must add neither a claim nor gems, as the two checks below
  // show.
  game.Tap("Hub/Chest3");
  EXPECT_EQ(claims, (std::vector{std::pair{1, 2}}));
  EXPECT_EQ(Gems(), ListedStages()[1].Milestones[2].Rewards[0].Amount);

  game.Restart();
  game.EnterMenu();
  // Milestone 1 was never done. Claiming the one after it must not mark it as claimed in the save.
  EXPECT_EQ(game.Find<MilestoneProgressionUI>("Hub/Chest2").State(), State::Locked);
  EXPECT_EQ(game.Find<MilestoneProgressionUI>("Hub/Chest3").State(), State::Claimed);
}

}  // namespace
