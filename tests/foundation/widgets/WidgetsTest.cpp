/*
 * Checks interface widgets by spawning small pages from JSON, acting on them and reading back
 * positions, colours and texts. The fixture holds one camera; the pages themselves are built by
 * each test. Widgets that move or fade need time to pass, so a test runs the sandbox before it
 * compares end values, and sometimes looks halfway as well. In the JSON, "." points a component at
 * its own object.
 */
#include "engine/graphics/Camera.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Ui.h"
#include "foundation/widgets/CameraWidgets.h"
#include "foundation/widgets/PassthroughScrollElement.h"
#include "foundation/widgets/SmoothBars.h"
#include "foundation/widgets/UIToggle.h"
#include "support/Page.h"

namespace {

using namespace foundation;
using support::LiesAt;
using support::SpawnPage;

class Widgets : public testing::Test {
 protected:
  support::Sandbox sandbox{R"({"children": {"Camera": {"position": [0, 10, 0], "Camera": {"_size": 9.15}}}})"};
};

TEST_F(Widgets, ASwitchShowsAStoredStateSilentlyAndSlidesOnATap) {
  SpawnPage(sandbox, R"("Row": "templates/widgets/SwitchRow")");
  UIToggle& toggle = sandbox.Find<UIToggle>();
  const GameObject& knob = sandbox.Find("Knob");
  std::vector<bool> changes;
  toggle._valueChanged.Subscribe(&toggle, [&](bool value) { changes.push_back(value); });
  toggle.OverrideValue(true);
  // The override puts the knob at its end at once and reports nothing. The tap further down starts
  // a slide, so right after it the knob is still between the ends.
  EXPECT_FLOAT_EQ(knob.LocalPosition().x, 43.1f);
  sandbox.Tap(toggle);
  EXPECT_LT(std::abs(knob.LocalPosition().x), 43);
  sandbox.Run(0.1);
  EXPECT_FLOAT_EQ(knob.LocalPosition().x, -43.1f);
  EXPECT_EQ(changes, std::vector{false});
}

TEST_F(Widgets, SmoothBarsMoveAtTheirSpeedAndStopOnAClampedTarget) {
  SpawnPage(sandbox, R"("Bars": {"Image": {}, "SmoothImageFill": {"_image": "."},
      "Slider": {"_maxValue": 4}, "SmoothSlider": {"_slider": ".", "_startFill": 3, "_fillSpeed": 2}})");
  sandbox.Find<SmoothImageFill>().SetTarget(1.5f);
  sandbox.Find<SmoothSlider>().SetTarget(-7);
  sandbox.Run(0.5);
  // The slider starts at 3 and falls by 2 a second, so half a second leaves 2.
  EXPECT_NEAR(sandbox.Find<Image>().FillAmount(), 0.5, 1e-3);
  EXPECT_NEAR(sandbox.Find<Slider>().Value(), 2, 1e-3);
  sandbox.Run(1.1);
  // The targets 1.5 and -7 were clamped to 1 and 0. Compared exactly, since the bars must land on
  // the target and neither stop short nor run past it.
  EXPECT_EQ(sandbox.Find<Image>().FillAmount(), 1);
  EXPECT_EQ(sandbox.Find<Slider>().Value(), 0);
}

TEST_F(Widgets, TintsAndWordsFollowAButtonAndItsToggle) {
  SpawnPage(sandbox, R"("Music": {"Image": {}, "Button": {"Clicked": "Click"},
      "ColorToggle": {"_source": "."}, "ColorToggle_Text": {"_source": "Label"},
      "ButtonInteractable_Text": {"_source": "Label"}, "children": {"Label": {"Text": {"_text": "Music ON"}}}})");
  // Lets the tint settle before it is compared. The toggle starts off, which turns the given
  // "Music ON" into "Music OFF".
  sandbox.Run(0.3);
  EXPECT_EQ(sandbox.TextOf("Label"), "Music OFF");
  EXPECT_FLOAT_EQ(sandbox.Find<Image>().Tint().a, 0.5f);
  // The tap has to come first, as a button that is not interactable would not take it.
  sandbox.Tap("Music");
  sandbox.Find<Button>().SetInteractable(false);
  sandbox.Run(0.3);
  EXPECT_EQ(sandbox.TextOf("Label"), "Music ON");
  EXPECT_FLOAT_EQ(sandbox.Find<Image>().Tint().a, 1);
  // This grey comes from the disabled button, while the image's tint above comes from the toggle;
  // the two do not disturb each other.
  EXPECT_EQ(sandbox.Find<Text>().Tint(), (Color{0.5f, 0.5f, 0.5f, 1}));
}

TEST_F(Widgets, TheSafeAreaFollowsTheNotchAndAStretchReachesOutOnItsOwnEdges) {
  SpawnPage(sandbox, R"("Safe": {"RectTransform": {}, "SafeArea": {}, "children": {
      "All": {"SafeAreaStretch": {}}, "Up": {"SafeAreaStretch": {"_stretchArea": 1}}}})");
  sandbox.device.SetScreen({515, 1200}, 50, 20);
  sandbox.Step();
  // Rectangles are given as left, bottom, width and height. 50 pixels at the top and 20 at the
  // bottom leave 1130 of 1200.
  EXPECT_TRUE(LiesAt(sandbox.Find("Safe"), {0, 20, 515, 1130}));
  EXPECT_TRUE(LiesAt(sandbox.Find("All"), {0, 0, 515, 1200}));
  // Stretching at the top alone keeps the lower edge at 20 and reaches the top of the screen: 1200
  // - 20 = 1180.
  EXPECT_TRUE(LiesAt(sandbox.Find("Up"), {0, 20, 515, 1180}));
}

TEST_F(Widgets, APassthroughElementClicksOrScrollsButNeverBoth) {
  SpawnPage(sandbox, R"("List": {"extends": "templates/kit/List", "children": {"Items": {"children": {
      "Tall": {"RectTransform": {"_size": ["fill", 4000]}, "PassthroughScrollElement": {}}}}}})");
  auto& element = sandbox.Find<PassthroughScrollElement>();
  int clicks = 0;
  element._onClick.Subscribe(&element, [&] { ++clicks; });
  sandbox.Drag({0.5f, 0.3f}, {0.5f, 0.7f});
  // The drag must have reached the list through the element. The position falls as the list
  // scrolls down.
  EXPECT_LT(sandbox.Find<ScrollView>().NormalizedPosition(), 0.8);
  EXPECT_EQ(clicks, 0);
  sandbox.Press({0.5f, 0.5f});
  sandbox.Lift();
  EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, TheFrameCounterSettlesOnTheRate) {
  SpawnPage(sandbox, R"("Fps": {"Text": {}, "FPSCounter": {"_text": "."}})");
  // The counter smooths its reading, so it takes many equal frames before it shows their true
  // length: 1 / 0.02 s is 50 a second.
  sandbox.Step(100, 0.02);
  EXPECT_EQ(sandbox.TextOf("Fps"), "20.0 ms (50 fps)");
  EXPECT_EQ(sandbox.Find<Text>().Color(), (Color{0, 1, 0, 1}));
}

// The camera shows 100 pixels to a world unit.
TEST_F(Widgets, TheInterfaceAndTheWorldCanFollowEachOther) {
  SpawnPage(sandbox, R"("Focus": {"RectTransform": {}, "MatchCanvasToBounds": {"_parentTransform": "."}})");
  const Vec3 corners[] = {{-2, 0, 1}, {2, 0, 2}};
  sandbox.Find<MatchCanvasToBounds>().FocusByBounds(corners);
  // The corners span 4 units across, so 400 pixels, centred on a screen 1030 wide: 515 - 200 =
  // 315. Their middle at z = 1.5 lies 150 above the screen's middle of 915, at 1065. The height
  // comes out as 250 instead of 100, spread evenly about that point.
  EXPECT_TRUE(LiesAt(sandbox.Find("Focus"), {315, 940, 400, 250}));

  const GameObject& anchored = sandbox.Spawn(R"({"ScreenAnchor": {"_anchorType": "TopLeft"}})");
  const GameObject& sign = sandbox.Spawn(R"({"position": [3, 0, 0], "FindCanvasCamera": {},
      "CanvasCameraLookAt": {"_ignoreX": true}})");
  sandbox.Step();
  // Half the view is 9.15 units high and 5.15 wide, which puts the top left corner here.
  EXPECT_LT(Distance(anchored.Position(), {-5.15f, 0, 9.15f}), 1e-3);
  // The line from the camera to the sign is (3, -10, 0). With the tilt about X ignored, its
  // sideways part remains, so the sign faces right.
  EXPECT_LT(Distance(sign.Forward(), kRight), 1e-3);
}

}  // namespace
