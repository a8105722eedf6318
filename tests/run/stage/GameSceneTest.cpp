#include "engine/graphics/Camera.h"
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
  EXPECT_NEAR(game.Find("Bounds/Left").Position().x, -4.7, 0.01);
  EXPECT_NEAR(game.Find("Bounds/Right").Position().x, 3.7, 0.01);
}

TEST(GameScene, EachWorldHasItsOwnRoad) {
  for (const int stage : {0, 6, 12}) {
    support::Run game({.stage = stage, .sections = "{}"});
    game.Start();
    if (stage == 12) game.Raise(StarRushStart);
    game.Run(1);
    game.Picture(fmt::format("road_{}", stage));
  }
}

}  // namespace
