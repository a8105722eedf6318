/*
 * Checks two pieces of the desktop window without opening one: how long FramePacer waits between
 * frames, and how Translate turns SDL events into platform events. Time and window sizes are
 * passed in as plain numbers, so no clock or display is needed.
 */
#include <SDL2/SDL_events.h>
#include <gtest/gtest.h>

#include "platform/desktop/FramePacer.h"
#include "platform/desktop/WindowEvents.h"

namespace {

using namespace engine;
using namespace platform;
using Kind = PlatformEvent::Kind;

TEST(FramePacer, KeepsAnEvenBeatThatSuitsTheMonitorAndMakesUpNoLostTime) {
  // A cap of 60 on 165 Hz shows each frame for three refreshes, 165 / 3 = 55, but on 75 Hz it
  // stays at 60 rather than fall to 37.5. A cap of 0 sets no limit.
  const struct {
    int cap, refreshRate;
    double expectedRate;
  } cases[] = {{60, 60, 60.6}, {0, 144, 145.5}, {30, 60, 30}, {60, 165, 55}, {60, 75, 60}, {120, 60, 60.6}, {0, 0, 60}};
  for (const auto& test : cases) {
    SCOPED_TRACE(testing::Message() << test.cap << " on " << test.refreshRate);
    FramePacer pacer;
    double now = 100;
    double lastDue = now + pacer.SecondsToWait(now, test.cap, test.refreshRate);
    for (const double work : {0.001, 0.005, 1.0, 0.0, 0.003}) {
      now = lastDue + work;
      const double due = now + pacer.SecondsToWait(now, test.cap, test.refreshRate);
      // The frame with 1.0 s of work is due at once, and the next one keeps its full length
      // instead of hurrying to catch up.
      EXPECT_NEAR(1 / (due - lastDue), work < 1 ? test.expectedRate : 1, 0.1);
      lastDue = due;
    }
  }
}

TEST(WindowEvents, TheLeftButtonIsAFingerInPixelsFromTheLowerLeftAndHeldKeysPressOnce) {
  const auto translate = [](const SDL_Event& event) { return Translate(event, {100, 200}, {200, 400}); };
  const auto down = translate({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 10, .y = 150}});
  EXPECT_EQ(down.value().kind, Kind::TouchDown);
  // Two pixels to a point: x is 10 * 2 = 20, and y, counted from below, is (200 - 150) * 2 = 100.
  EXPECT_EQ(down.value().position, Vec2(20, 100));
  EXPECT_FALSE(translate({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_RIGHT}}));
  EXPECT_FALSE(translate({.motion = {.type = SDL_MOUSEMOTION}}));
  EXPECT_EQ(translate({.motion = {.type = SDL_MOUSEMOTION, .state = SDL_BUTTON_LMASK}}).value().kind, Kind::TouchMove);

  EXPECT_EQ(translate({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}}).value().kind, Kind::Back);
  EXPECT_FALSE(translate({.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.sym = SDLK_ESCAPE}}}));
  EXPECT_TRUE(translate({.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.sym = SDLK_BACKSPACE}}}));
}

}  // namespace
