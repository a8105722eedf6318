/*
 * Checks small scene components and helpers with simulated gestures and objects spawned from JSON.
 * The fixture builds one scene, a camera and a sphere that can be clicked, dragged and swiped, and
 * Gesture() sends a press, an optional wait, a move and a lift to it. Other objects are added by
 * the tests that need them. Screen positions are fractions of the screen, not pixels.
 */
#include "engine/graphics/Camera.h"
#include "foundation/widgets/scene/ConeCast.h"
#include "foundation/widgets/scene/PointerControllers.h"
#include "foundation/widgets/scene/ScreenShots.h"
#include "support/Page.h"

namespace {

using namespace foundation;

// The middle of the screen, where the camera sees the sphere.
constexpr Vec2 kOnTarget{0.5f, 0.5f};

class SceneUtilities : public testing::Test {
 protected:
  SceneUtilities() { sandbox.Step(2); }

  void Gesture(Vec2 from, Vec2 to, double seconds = 0) {
    sandbox.Press(from);
    sandbox.Run(seconds);
    sandbox.Move(to);
    sandbox.Lift();
  }

  support::Sandbox sandbox{R"({"children": {
      "Camera": {"Camera": {}},
      "Target": {"SphereCollider": {"_radius": 1}, "MouseClick3D": {"_collider": "."}, "MouseDrag3D": {"_collider": "."},
                 "MouseDragMovementScript": {}}}})"};
};

TEST_F(SceneUtilities, AClickIsShortStillOnTheColliderAndUncovered) {
  auto& click = sandbox.Find<MouseClick3D>();
  int clicks = 0;
  click.SetAction([&] { ++clicks; });
  Gesture(kOnTarget, {0.51f, 0.5f});
  EXPECT_EQ(clicks, 1);

  // Each gesture breaks one condition: held too long, moved too far (0.03 where 0.01 still
  // counted), beside the sphere, behind a collider on the blocking layer, and under an interface
  // element. None may add to the count.
  Gesture(kOnTarget, kOnTarget, 0.4);
  Gesture(kOnTarget, {0.53f, 0.5f});
  Gesture({0.5f, 0.9f}, {0.5f, 0.9f});
  sandbox.Spawn(R"({"layer": 3, "BoxCollider": {}})");
  click.SetBlockingMask(LayerBit(3));
  Gesture(kOnTarget, kOnTarget);
  // Without this the box would go on blocking, and the last gesture would say nothing about the
  // cover.
  click.SetBlockingMask(0);
  support::SpawnPage(sandbox, R"("Cover": {"TouchBlocker": {}})");
  Gesture(kOnTarget, kOnTarget);
  EXPECT_EQ(clicks, 1);
}

TEST_F(SceneUtilities, DragsReportTheirStepsReversedAndEndOnASecondFinger) {
  auto& drag = sandbox.Find<MouseDrag3D>();
  auto& swipe = sandbox.Find<MouseDragMovementScript>();
  std::string events;
  Vec2 pixels(0), widths(0);
  drag.SetDragStartAction([&] { events += "start "; });
  drag.SetDragAction([&](Vec2 step, Vec2) { pixels += step; });
  drag.SetDragEndAction([&] { events += "end "; });
  swipe._onMove.Subscribe(&swipe, [&](Vec2 step) { widths += step; });
  swipe._onStop.Subscribe(&swipe, [&] { events += "stop "; });

  sandbox.Press(kOnTarget);
  sandbox.Move({0.75f, 0.5f});
  // A second finger ends the drag at once, so the move to 0.9 and the lift afterwards add neither
  // a step nor another event.
  sandbox.device.Send({PlatformEvent::Kind::TouchDown, 1, Vec2(10)});
  sandbox.Move({0.9f, 0.5f});
  sandbox.Lift();
  EXPECT_EQ(events, "start end stop ");
  // The finger went right by a quarter of the screen, and the steps come out negative. The swipe
  // counts in screen widths, the drag in pixels.
  EXPECT_NEAR(widths.x, -0.25, 1e-4);
  EXPECT_NEAR(pixels.x, -0.25 * sandbox.device.CurrentSurface().size.x, 1e-2);
}

TEST_F(SceneUtilities, AConeReportsTheFirstHitOfEachRayFromLeftToRight) {
  const GameObject& right = sandbox.Spawn(R"({"layer": 2, "position": [3, 0, 3], "SphereCollider": {}})");
  const GameObject& left = sandbox.Spawn(R"({"layer": 2, "position": [-3, 0, 3], "SphereCollider": {}})");
  // Lies on the same line as the left sphere but farther out, so the ray ends before reaching it.
  sandbox.Spawn(R"({"layer": 2, "position": [-5, 0, 5], "SphereCollider": {}})");
  // The two near spheres lie 45 degrees to either side, on the edges of a cone of 90. The mask
  // keeps the rays from hitting the sphere of the fixture, which surrounds their origin.
  const auto hits = ConeCast::Raycast(Vec3(0), kForward, 10, 90, 5, LayerBit(2));
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(&hits[0].collider->Owner(), &left);
  EXPECT_EQ(&hits[1].collider->Owner(), &right);
}

TEST_F(SceneUtilities, FollowersCopyWhatTheyAreToldTo) {
  GameObject& rig = sandbox.Spawn(R"({"children": {
      "Follower": {"HardFollow": {"_target": "Spinner"}},
      "Spinner": {"position": [1, 2, 3], "AutoRotate": {"_speed": [0, 90, 0]}, "MatchOnOff": {"_target": "Lamp"}},
      "Lamp": {"active": false, "DepthTextureModeChanger": {"_mode": 2}}}})");
  sandbox.Run(1);
  // 90 degrees a second for one second turn forward into right.
  EXPECT_LT(Distance(rig.Find("Spinner")->Forward(), kRight), 1e-3);
  EXPECT_EQ(rig.Find("Follower")->Position(), Vec3(1, 2, 3));
  // The follower takes over the position but not the rotation.
  EXPECT_EQ(rig.Find("Follower")->Forward(), kForward);
  // The lamp starts inactive, so its mode can reach the camera only because the spinner has
  // switched it on.
  EXPECT_EQ(Camera::Main()->DepthTextureMode(), 2);
  rig.Find("Spinner")->SetActive(false);
  EXPECT_FALSE(rig.Find("Lamp")->IsActive());
}

TEST_F(SceneUtilities, AScreenShotIsAPngBesideTheSaveWhateverItIsCalled) {
  sandbox.device.SetDrawing(true);
  const auto picture = ScreenShots::TakeScreenShot(*Camera::Main(), 16, 8, "../shots", "save.json");
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->size, IVec2(16, 8));
  // The slash is replaced and the parts are joined by dashes, so the name stays a single file
  // beside the save and cannot be "save.json" itself.
  EXPECT_EQ(sandbox.device.storage.Read("..-shots-save.json.png"), picture->EncodePng());
}

}  // namespace
