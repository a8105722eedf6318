/*
 * Pins down the engine's base layer: signals, rounding, angles, random numbers, dates, JSON, touch
 * input and the step loop. The value tests call the engine directly, while the input and runtime
 * tests drive a support::Sandbox. There, events are sent to the device first and their effect is
 * asserted after a step.
 */
#include <gmock/gmock.h>

#include <climits>

#include "engine/core/Display.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "support/Sandbox.h"

namespace {

using namespace engine;
using Kind = PlatformEvent::Kind;

struct Recorder final : Object {
  void A() { heard += 'a'; }
  void B(int) { heard += 'b'; }
  std::string heard;
};

TEST(Signal, ARaiseSeesTheHandlersAsTheyWereWhenItBegan) {
  Signal<int> signal;
  Recorder recorder;
  // Round 1 swaps A for B while the raise is under way, yet A still hears it and B does not, which
  // gives "a". Round 2 reaches B and adds "b"; round 3 comes after all of the recorder's handlers
  // are removed.
  signal.Subscribe(&recorder, [&](int round) {
    if (round != 1) return;
    signal.Unsubscribe(&recorder, &Recorder::A);
    signal.Subscribe(&recorder, &Recorder::B);
  });
  signal.Subscribe(&recorder, &Recorder::A);
  {
    // Dies while still subscribed, so its handler must leave with it or HasSubscribers would stay
    // true at the end.
    Recorder gone;
    signal.Subscribe(&gone, &Recorder::A);
  }
  signal(1);
  signal(2);
  signal.Unsubscribe(&recorder);
  signal(3);
  EXPECT_EQ(recorder.heard, "ab");
  EXPECT_FALSE(signal.HasSubscribers());
}

TEST(Signal, AReactiveValueTellsItsStateAndThenOnlyChanges) {
  Reactive<int> value(1);
  Recorder recorder;
  // Subscribing reports the current 1 at once. Setting 1 again and the second 2 are silent,
  // leaving "123".
  value.Subscribe(&recorder, [&](int now) { recorder.heard += std::to_string(now); });
  for (const int next : {1, 2, 2, 3}) value.SetValue(next);
  EXPECT_EQ(recorder.heard, "123");
}

TEST(Math, RoundsHalvesToEvenAndSaturates) {
  // Casting an out-of-range float or NaN to int is undefined in C++, so RoundToInt has to settle
  // these before it converts.
  const std::pair<float, int> cases[] = {{2.5f, 2}, {3.5f, 4}, {-2.5f, -2}, {1e20f, INT_MAX}, {-INFINITY, INT_MIN},
                                         {NAN, 0}};
  for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundToInt(value), rounded) << value;
  EXPECT_EQ(SaturatingAdd(INT_MAX, 1), INT_MAX);
}

TEST(Math, EulerAnglesRoundTripAndYawTurnsForwardToTheRight) {
  EXPECT_NEAR(Distance(Yaw(90) * kForward, kRight), 0, 1e-6);
  EXPECT_NEAR(Distance(EulerAngles(Euler({20, 200, 310})), {20, 200, 310}), 0, 1e-3);
  EXPECT_NEAR(Distance(LookRotation({1, 2, -3}) * kForward, Normalized(Vec3(1, 2, -3))), 0, 1e-6);
}

TEST(Random, WholeRangesLeaveOutTheirEnd) {
  Random random(7);
  // The fourth slot catches the excluded end, 3. The others expect about 100 of the 300 draws
  // each, and the fixed seed makes the counts repeatable.
  int seen[4] = {};
  for (int i = 0; i < 300; ++i) ++seen[random.Range(0, 3)];
  EXPECT_TRUE(seen[0] > 70 && seen[1] > 70 && seen[2] > 70 && seen[3] == 0);
  EXPECT_EQ(random.Range(5, 5), 5);
}

TEST(DateTime, KnowsTheCalendar) {
  const DateTime eve(2028, 12, 31, 23, 59, 59);
  EXPECT_EQ(eve.DayOfWeek(), 0);
  EXPECT_EQ(eve + TimeSpan::FromSeconds(1), DateTime(2029, 1, 1));
  EXPECT_EQ(DateTime::DaysInMonth(2100, 2), 28);
  EXPECT_EQ(DateTime::DaysInMonth(2026, 12), 31);
}

TEST(Json, RefusesWhatIsCutShortOrEndlesslyNested) {
  EXPECT_EQ(Json::Parse(R"({"a": [1, 2.5, "x\n"], /* note */ "b": null})").Dump(), R"({"a":[1,2.5,"x\n"],"b":null})");
  // The 100000 open brackets must end in a JsonError, not in a stack used up by recursion.
  for (const std::string& text : {std::string(), std::string("{\"a\":"), std::string(100000, '[')}) {
    EXPECT_THROW(Json::Parse(text), JsonError);
  }
}

TEST(Json, ReadsANumberTooLargeForADoubleAsANullAndLeavesTheRest) {
  // The value decides, not the exponent: 10000e305 is 1e309 and overflows to null, 0.0000e400 is
  // plain 0, and 1e-400 underflows to 0. Digits inside strings and keys stay text.
  const struct {
    const char* text;
    const char* read;
  } cases[] = {
      {R"([1e309, -1.5E+400, 2e308, 1e-400, 1e308])", "[null,null,null,0,1e+308]"},
      {"[1e999999999999999999999, 0.0000e400, 10000e305, 1.8e308, 1e-9999999999999999999999]", "[null,0,null,null,0]"},
      {"[1.7976931348623157e308, 1e309]", "[1.7976931348623157e+308,null]"},
      {R"({"1e309": "1e309 \"1e309", "a": [1E309]})", R"({"1e309":"1e309 \"1e309","a":[null]})"}};
  for (const auto& test : cases) EXPECT_EQ(Json::Parse(test.text).Dump(), test.read) << test.text;
  try {
    // The error must point at the trailing comma on the third line, not at the oversized number on
    // the second.
    Json::Parse("[\n1e309,\n1,]", "file");
    ADD_FAILURE() << "a text that is damaged besides still fails";
  } catch (const JsonError& damage) {
    EXPECT_THAT(damage.what(), testing::StartsWith("file:3:"));
  }
}

TEST(Input, ASecondFingerNeverBecomesThePrimaryOne) {
  support::Sandbox sandbox;
  // A 1000 by 400 screen leaves a view 300 wide between side bars of 350, so a touch at 360 reads
  // as 10.
  sandbox.device.SetScreen({1000, 400});
  sandbox.device.Send({Kind::TouchDown, 1, {360, 10}});
  sandbox.device.Send({Kind::TouchDown, 2, {500, 10}});
  sandbox.Step();
  EXPECT_EQ(Display::Size(), Vec2(300, 400));
  EXPECT_EQ(Input::PrimaryTouch()->position, Vec2(10, 10)) << "counted from inside the side bar";

  sandbox.device.Send({Kind::TouchUp, 1, {360, 10}});
  // Finger 2 is still down here, but the lift of finger 1 must not promote it.
  sandbox.Step(2);
  EXPECT_EQ(Input::PrimaryTouch(), nullptr);

  sandbox.device.Send({Kind::TouchUp, 2, {500, 10}});
  sandbox.device.Send({Kind::TouchDown, 3, {400, 10}});
  sandbox.Step(2);
  ASSERT_NE(Input::PrimaryTouch(), nullptr) << "a touch that follows a lift within one frame still counts";
  EXPECT_TRUE(Input::PrimaryTouch()->began);
}

TEST(Runtime, AFailingSystemRunsAgainAtTheNextStepUnlessMemoryRanOut) {
  struct Failing : System {
    void OnInput() override {
      ++runs;
      if (isOutOfMemory) throw std::bad_alloc();
      throw std::runtime_error("broken");
    }
    int runs = 0;
    bool isOutOfMemory = false;
  };
  support::Sandbox sandbox;
  auto& failing = Runtime::Slot<Failing>();
  {
    const support::ExpectedLog error("a system failed: broken");
    sandbox.Step(2);
    EXPECT_EQ(error.Count(), 2);
  }
  EXPECT_EQ(failing.runs, 2);
  failing.isOutOfMemory = true;
  EXPECT_THROW(sandbox.Step(), std::bad_alloc) << "it ends the game";
}

TEST(Runtime, AHiddenGameStandsStill) {
  support::Sandbox sandbox;
  sandbox.device.Send({Kind::Hidden});
  sandbox.Step();
  const double hiddenAt = Time::Now();
  sandbox.Run(5);
  sandbox.device.Send({Kind::Shown});
  sandbox.Step();
  // Even the step that receives Shown adds no time, hence the exact comparison.
  EXPECT_EQ(Time::Now(), hiddenAt);
}

}  // namespace
