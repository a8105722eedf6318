/*
 * Checks the game scene as the player sees it: a road that waits for the first touch, the stretch
 * in view on different screens, bounds fitted to that view, and a distinct road colour for each
 * world. The runs use a bare section without formations, so the road can be measured and
 * photographed undisturbed.
 */
#include "engine/graphics/Camera.h"
#include "engine/graphics/Picture.h"
#include "progress/worlds/WorldsData.h"
#include "run/core/RunState.h"
#include "support/Run.h"

namespace {

using namespace run;
using enum GameEventType;

TEST(GameScene, TheRoadStandsStillUntilTheFirstTouch) {
  support::Run game({.sections = "{}"});
  game.Run(1);
  EXPECT_EQ(game.CountOf(StageStarted), 0);
  EXPECT_EQ(game.Service<ILanesManager>().GetCurrentDistance(), 0);

  game.Start();
  game.RunGameTime(1);
  game.Lift();
  // A second press must not start the stage again, so both counts stay at 1 and the distance is
  // that of one second at 1.4.
  game.Press({0.5f, 0.3f});
  EXPECT_EQ(game.CountOf(StageStarted), 1);
  EXPECT_EQ(game.CountOf(SectionStarted), 1);
  EXPECT_NEAR(game.Service<ILanesManager>().GetCurrentDistance(), 1.4, 0.1);
}

TEST(GameScene, EveryPhoneSeesTheSameWidthAndATabletNoLessOfTheRoad) {
  support::Run game({.sections = "{}"});
  const Camera& camera = *Camera::Main();
  for (const IVec2 screen : {IVec2(1080, 2520), IVec2(1170, 2532), IVec2(1080, 1920), IVec2(1536, 2048)}) {
    game.device.SetScreen(screen);
    game.Step(2);
    const Vec3 low = camera.ViewportToWorld({0, 0});
    const Vec3 high = camera.ViewportToWorld({1, 1});
    // At 5.4 wide, a 1080 by 1920 screen shows a length of 9.6. The squarer tablet gets 7.2 in
    // width, since 7.2 * 2048 / 1536 is 9.6 again; at 5.4 it would show only 7.2 of the road's
    // length.
    EXPECT_NEAR(high.x - low.x, screen.x == 1536 ? 7.2 : 5.4, 0.01) << screen.y;
    EXPECT_LT(low.z, -3.7) << screen.y;
    EXPECT_GT(high.z, 5.7) << screen.y;
  }
}

TEST(GameScene, TheBoundsCanBeFittedToTheView) {
  support::Run game({.sections = "{}", .content = {{"scenes/game/Bounds", R"({
      "MapBoundsPositionManager": {"_mainCamera": "/CameraRig/Camera", "_leftOffset": 2, "_topCollider": "Top",
                                   "_bottomCollider": "Top", "_leftCollider": "Left", "_rightCollider": "Right"},
      "GameEventListener": {"_response": "PositionColliders"},
      "children": {"Top": {"BoxCollider": {}}, "Left": {"BoxCollider": {}}, "Right": {"BoxCollider": {}}}})"}}});
  game.Start();
  // The view is 5.4 wide, so its edges lie at -2.7 and 2.7. The left offset of 2 gives -4.7; the
  // right side, with no offset in the data, stands 1 further out at 3.7.
  EXPECT_NEAR(game.Find("Bounds/Left").Position().x, -4.7, 0.01);
  EXPECT_NEAR(game.Find("Bounds/Right").Position().x, 3.7, 0.01);
}

TEST(GameScene, EachWorldHasItsOwnRoad) {
  // The mean colour of the road's left half, away from the hero, his shots and the bars.
  const auto roadColour = [](const Picture& picture) {
    Color sum = kClear;
    for (int x = 1; x <= 8; ++x) {
      // Samples an 8 by 8 grid, from 1/20 to 8/20 of the width and from 7/20 to 14/20 of the
      // height, hence the division by 64 below.
      for (int y = 1; y <= 8; ++y) sum = sum + picture.At({picture.size.x * x / 20, picture.size.y * (y + 6) / 20});
    }
    return sum * (1.0f / 64);
  };
  std::vector<Color> roads;
  // Each world is visited at its first stage; the table of worlds is read from the first run.
  for (int world = 0, stage = 0; stage >= 0; ++world) {
    support::Run game({.stage = stage, .sections = "{}"});
    game.Start();
    game.Run(1);
    roads.push_back(roadColour(game.Look()));
    game.Picture(fmt::format("road_{}", stage));
    const std::vector<WorldInfo>& worlds = WorldsData::GetFile()->WorldInfos();
    // StartingAtStage counts from one and the run's stage from zero. After the last world -1 ends
    // the loop, once the star rush has been pictured too.
    stage = world + 1 < Count(worlds) ? worlds[world + 1].StartingAtStage - 1 : -1;
    if (stage < 0) {
      game.Raise(StarRushStart);
      game.Run(1);
      game.Picture("road_star_rush");
    }
  }
  ASSERT_GE(Count(roads), 3);
  for (std::size_t i = 0; i < roads.size(); ++i) {
    for (std::size_t j = i + 1; j < roads.size(); ++j) {
      const Color apart = roads[i] - roads[j];
      // Adds up the differences of the three channels, so two roads may share one channel as long
      // as the others set them apart.
      EXPECT_GT(std::abs(apart.r) + std::abs(apart.g) + std::abs(apart.b), 0.1f)
          << "worlds " << i + 1 << " and " << j + 1;
    }
  }
}

}  // namespace
