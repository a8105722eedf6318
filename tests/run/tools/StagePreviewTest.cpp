/*
 * Runs the stage preview and checks what it lays out, how it scrolls and which stage numbers it
 * accepts. The stage comes from the boot settings. The objects laid out are the children of
 * LaidOut, whose own movement leaves their local positions as they were, so distances are checked
 * with those.
 */
#include "engine/graphics/Camera.h"
#include "run/tools/LayoutSpawnerTest.h"
#include "support/Game.h"

namespace {

using namespace run;
using support::Game;

// Stage numbers count from 1 here.
Game::Setup PreviewOf(int stage) { return {.boot = {.previewStage = stage}}; }

TEST(StagePreview, PutsFormationsAndPresetPickablesAtTheirDistances) {
  // A level list of three short sections replaces the authored one, and has to be in place before
  // the Game is made.
  Game::Setup setup = PreviewOf(1);
  setup.prepareDevice = [](platform::HeadlessPlatform& device) {
    device.SetAsset("data/LevelList.json", R"({"type": "LevelListSO", "_levelLayouts": [{"_sectionLayouts": [
      {"_endCondition": "AllLayoutsDisabled", "_pickablesSpawnSettings": [{}], "_layoutsSettings": [
        {"LayoutPrefab": "templates/formations/Row", "ChildAmount": 3, "TimeSinceStartToSpawn": 4, "SpawnOffset": [1, 5, 2]}]},
      {"_duration": 5, "_layoutsSettings": [
        {"LayoutPrefab": "templates/formations/Pair", "RandomSpawnPoint": true, "SpawnOffsetMin": [-1, 0, 0], "SpawnOffsetMax": [1, 0, 0]}]},
      {"_spawnPickablesRandomly": false, "_pickablesSpawnSettings": [{"Position": [2, 0, 3]}]}]}]})");
  };
  Game game(setup);
  game.Step();
  const GameObject& laid = game.Find("LaidOut");
  // Two formations and one pickable. The first section lays out no pickable, since only the third
  // turns the random spawning off.
  ASSERT_EQ(laid.ChildCount(), 3);
  // Time 4 plus the offset's 2 gives z 6. The offset's height of 5 is dropped.
  EXPECT_EQ(laid.Child(0).LocalPosition(), Vec3(1, 0, 6));
  EXPECT_EQ(game.Find("LaidOut/Row/Members").Child(2).LocalPosition(), Vec3(0.8f, 0, 0));
  EXPECT_EQ(game.Find("LaidOut/Pair/Members").ChildCount(), 0);
  // The second section begins at 40 and lasts 5, so the third begins at 45, and the pickable's own
  // 3 makes 48.
  EXPECT_EQ(laid.Child(2).LocalPosition(), Vec3(2, 0, 48));
  const Vec3 drawn = laid.Child(1).LocalPosition();
  EXPECT_EQ(drawn.z, 40);

  // The preview is scrolled before the rebuild, which must not shift the new layout.
  game.Drag({0.5f, 0.8f}, {0.5f, 0.3f});
  game.Tap("Rebuild");
  ASSERT_EQ(laid.ChildCount(), 3);
  EXPECT_EQ(laid.Child(1).LocalPosition().z, 40);
  // The x is drawn at random between -1 and 1, so a rebuild gives another one while the distance
  // stays.
  EXPECT_NE(laid.Child(1).LocalPosition().x, drawn.x);
  game.Tap("Clear");
  EXPECT_EQ(laid.ChildCount(), 0);
}

TEST(StagePreview, StandsStillUntilItIsDraggedThroughToTheBoss) {
  Game game(PreviewOf(2));
  game.Run(1);
  EXPECT_EQ(game.TextOf("Preview/Stage"), "STAGE 2");
  const GameObject& laid = game.Find("LaidOut");
  EXPECT_EQ(laid.Position().z, 0);
  game.Picture("preview_start");

  const GameObject& last = *laid.Children().back();
  // Drags until the last object has come down to 0.6 of the view's height. The assertion ends the
  // test should 60 drags not be enough.
  for (int drags = 0; Camera::Main()->WorldToViewport(last.Position()).y > 0.6f; ++drags) {
    ASSERT_LT(drags, 60);
    game.Drag({0.5f, 0.8f}, {0.5f, 0.2f});
    if (drags == 3) game.Picture("preview_middle");
  }
  game.Run(1);
  game.Picture("preview_end");
  EXPECT_TRUE(game.Analytics().empty());
}

TEST(StagePreview, ShowsEveryStageAndNoOther) {
  int count = 0;
  {
    // The inner scope ends this Game before the next ones are made; only the count is kept.
    Game game(PreviewOf(1));
    const auto& stages = Assets::Find<LevelListSO>("data/LevelList")->LevelLayouts();
    count = Count(stages);
    auto& spawner = game.Find<LayoutSpawnerTest>();
    for (const LevelLayoutSO* stage : stages) {
      spawner.SetStage(*stage);
      spawner.UpdateLayouts();
      game.Step(15, 0.1);
      EXPECT_GT(spawner.ParentLayouts().ChildCount(), 0) << stage->Name();
    }
  }
  // The numbers just outside the range, 0 and one past the last stage, must already fail in the
  // constructor.
  for (const int missing : {0, count + 1}) EXPECT_THROW(Game{PreviewOf(missing)}, std::runtime_error);
}

}  // namespace
