/*
 * Checks through a painted corner that the sandbox draws only when a picture is asked for, at the
 * size of the screen and without moving the clock. CornerPainter counts its draws and leaves
 * pixels whose place shows which way up the picture is.
 */
#include <GLES3/gl3.h>

#include "support/Sandbox.h"

namespace {

using namespace engine;

/// Paints the lower left corner red and the rest blue.
struct CornerPainter : System {
  void OnDraw() override {
    glClearColor(0, 0, 1, 1);
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    // Covers x 0 to 3 and y 0 to 1, so (3, 1) is red and (3, 2) just above it is blue.
    glScissor(0, 0, 4, 2);
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    ++draws;
  }
  int draws = 0;
};

TEST(HeadlessPlatform, DrawsOnlyWhenLookedAtInTheScreensShapeWithNoTimePassing) {
  support::Sandbox sandbox;
  sandbox.Look();
  const auto& painter = Runtime::Slot<CornerPainter>();
  sandbox.Step(3);
  EXPECT_EQ(painter.draws, 0);

  const double before = Time::UnscaledNow();
  for (const IVec2 size : {IVec2(30, 50), IVec2(45, 90)}) {
    sandbox.device.SetScreen(size);
    const auto shot = sandbox.Look();
    EXPECT_EQ(shot.size, size);
    EXPECT_EQ(shot.At({3, 1}), (Color{1, 0, 0}));
    EXPECT_EQ(shot.At({3, 2}), (Color{0, 0, 1}));
    EXPECT_EQ(shot.At({size.x - 1, size.y - 1}), (Color{0, 0, 1}));
  }
  EXPECT_EQ(Time::UnscaledNow(), before);
}

}  // namespace
