/*
 * Presses one button for exact spans of simulated time and checks which events come out of it. The
 * fixture spawns the button in a sandbox and subscribes to its events: taps, starts and releases
 * append a word to `events`, while a hold tick stores its time since the press in `ticks`. The
 * tests then lift, slide off or disable, and compare both records.
 */
#include "menu/core/OBHoldableButton.h"
#include "support/Page.h"

namespace {

using namespace menu;

class HoldableButton : public testing::Test {
 protected:
  HoldableButton() {
    support::SpawnPage(sandbox, R"("Buy": {"RectTransform": {"_size": 400}, "Button": {},
        "OBHoldableButton": {"_hasHoldInvokeEventCooldown": true}})");
    button = &sandbox.Find<OBHoldableButton>();
    button->OnTap.Subscribe(button, [this] { events += "tap "; });
    button->OnHoldStart.Subscribe(button, [this] { events += "start "; });
    button->OnHold.Subscribe(button, [this] { ticks.push_back(Time::Now() - pressedAt); });
    button->OnHoldRelease.Subscribe(button, [this] { events += "release "; });
  }

  void PressFor(double seconds) {
    sandbox.Press({0.5f, 0.5f});
    pressedAt = Time::Now();
    sandbox.Step(CeilToInt(seconds * 1000), 0.001);
  }

  support::Sandbox sandbox;
  OBHoldableButton* button;
  std::string events;
  std::vector<double> ticks;
  double pressedAt = 0;
};

TEST_F(HoldableButton, AShortPressIsATapUnlessItSlidesOff) {
  PressFor(0.1);
  sandbox.Lift();
  PressFor(0.1);
  sandbox.Move({0.5f, 0.9f});
  sandbox.Lift();
  EXPECT_EQ(events, "tap ");
  EXPECT_TRUE(ticks.empty());
}

TEST_F(HoldableButton, AHoldTicksEverFasterDownToItsLimit) {
  PressFor(1.1);
  sandbox.Lift();
  sandbox.Run(1);
  EXPECT_EQ(events, "start release ");
  // The gaps shrink from 0.25 to 0.125 and then stay at 0.1, so a sixth tick would fall at 1.175,
  // after the 1.1 s press.
  const double expected[] = {0.5, 0.75, 0.875, 0.975, 1.075};
  ASSERT_EQ(ticks.size(), std::size(expected));
  for (std::size_t i = 0; i < ticks.size(); ++i) EXPECT_NEAR(ticks[i], expected[i], 0.006);
}

TEST_F(HoldableButton, TurningItOffReleasesAHoldOnceAndRefusesTheNextPress) {
  // Calls back into the button from its own release event, so a second release caused by that call
  // would show in `events`.
  button->OnHoldRelease.Subscribe(button, &OBHoldableButton::StopButtonInteraction);
  PressFor(0.3);
  button->SetEnabled(false);
  sandbox.Step();
  EXPECT_EQ(events, "start release ");
  sandbox.Lift();
  PressFor(0.6);
  sandbox.Lift();
  EXPECT_EQ(events, "start release ");

  button->SetEnabled(true);
  PressFor(0.3);
  button->Owner().SetActive(false);
  EXPECT_EQ(events, "start release start release ");
  EXPECT_TRUE(ticks.empty());
}

}  // namespace
