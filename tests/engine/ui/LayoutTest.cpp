/*
 * Checks the rectangles that layout gives to objects described in JSON, from plain anchors to
 * columns, rows, grids, curves and a slider's fill. Each test spawns its objects in a sandbox and
 * mostly compares them through LiesAt, whose numbers are x, y, width and height from the lower
 * left corner, with y upward. The default page is 1030 by 1830. Several tests change something and
 * measure again without a step, so a layout has to be current whenever it is read.
 */
#include "engine/core/Display.h"
#include "engine/ui/CurveLayout.h"
#include "engine/ui/Ui.h"
#include "support/Page.h"

namespace {

using namespace engine;
using support::LiesAt;
using support::Sandbox;
using support::SpawnPage;

TEST(Layout, AnchorsSizesAndMarginsPlaceARectangle) {
  // Margins run left, top, right, bottom: [10, 20, 30, 40] leaves 1030 - 10 - 30 = 990 by 1830 -
  // 20 - 40 = 1770. A stretched axis ignores its size, so the 7 has no effect.
  const std::pair<const char*, Rect> cases[] = {
      {R"({})", {0, 0, 1030, 1830}},
      {R"({"_margin": [10, 20, 30, 40]})", {10, 40, 990, 1770}},
      {R"({"_size": [200, 100]})", {415, 865, 200, 100}},
      {R"({"_size": ["fill", 100], "_margin": [15, 0]})", {15, 865, 1000, 100}},
      {R"({"_anchor": "top-right", "_size": 100, "_margin": 30})", {900, 1700, 100, 100}},
      {R"({"_anchor": "bottom-stretch", "_size": [7, 100], "_margin": 15})", {15, 15, 1000, 100}},
      {R"({"_anchor": "top", "_size": 100, "_pivot": "center"})", {465, 1780, 100, 100}},
      {R"({"_anchor": [0.5, 0, 1, 0.5]})", {515, 0, 515, 915}},
  };
  for (const auto& [fields, expected] : cases) {
    Sandbox sandbox;
    SpawnPage(sandbox, fmt::format(R"("Box": {{"RectTransform": {}}})", fields));
    EXPECT_TRUE(LiesAt(sandbox.Find("Box"), expected)) << fields;
  }
}

TEST(Layout, TheDesignFitsTheSafeAreaOfEveryShape) {
  Sandbox sandbox;
  SpawnPage(sandbox, R"("Safe": {"RectTransform": {"_safeArea": true}})");
  for (const IVec2 screen : {IVec2(900, 2100), IVec2(1080, 1920), IVec2(1536, 2048), IVec2(1920, 1080)}) {
    sandbox.device.SetScreen(screen, 80, 40);
    sandbox.Step();
    EXPECT_TRUE(LiesAt(sandbox.Find("Safe"), Display::SafeArea()));
    // The tighter axis has to match the design exactly while the other may have room left; a
    // negative spare would mean that the design is cut.
    const Vec2 spare = sandbox.Find<RectTransform>("Safe").Size() - Vec2(1030, 1830);
    EXPECT_NEAR(std::min(spare.x, spare.y), 0, 0.1f);
  }
}

TEST(Layout, AColumnWrapsItsLiveChildrenAndIsRightBeforeAnyFrame) {
  Sandbox sandbox;
  SpawnPage(sandbox, R"("Column": {"active": false, "RectTransform": {"_anchor": "top-left", "_size": [300, "fit"]},
    "ColumnLayout": {"_padding": 10, "_spacing": 5}, "children": {
      "Wide": {"RectTransform": {"_size": ["fill", 100]}},
      "Off": {"active": false, "RectTransform": {"_size": 50}},
      "Free": {"RectTransform": {"_size": 500, "_ignoreLayout": true}},
      "Small": {"RectTransform": {"_size": 80}}}})");
  GameObject& column = sandbox.Find("Column");
  // Only Wide and Small count: 10 + 100 + 5 + 80 + 10 = 205, hung from the top at 1830 - 205 =
  // 1625. The column is inactive and is measured all the same.
  EXPECT_TRUE(LiesAt(column, {0, 1625, 300, 205}));
  EXPECT_TRUE(LiesAt(sandbox.Find("Wide"), {10, 1720, 280, 100}));

  GameObject& small = sandbox.Find("Small");
  GameObject& copy = Instantiate(small, &column);
  EXPECT_TRUE(LiesAt(copy, {110, 1550, 80, 80}));
  small.Destroy();
  // The copy moves up by Small's 80 and one spacing of 5, with no step in between.
  EXPECT_TRUE(LiesAt(copy, {110, 1635, 80, 80}));
}

TEST(Layout, ARowSharesSpareRoomAndSqueezesTextWhenShort) {
  Sandbox sandbox;
  SpawnPage(sandbox, R"("Row": {"RectTransform": {"_anchor": "bottom-left", "_size": [500, 100]}, "RowLayout": {},
    "children": {"Fixed": {"RectTransform": {"_size": [100, 40]}}, "One": {"RectTransform": {"_size": "fill"}},
                 "Three": {"RectTransform": {"_flex": 3}}, "Words": {"Text": {}}}})");
  EXPECT_TRUE(LiesAt(sandbox.Find("Fixed"), {0, 30, 100, 40}));
  // Words is still empty, so 500 - 100 = 400 is spare and is shared 1 to 3: One gets 100 and Three
  // 300.
  EXPECT_TRUE(LiesAt(sandbox.Find("Three"), {200, 0, 300, 100}));

  sandbox.Find<Text>("Words").SetText("Far more words than the row has room for");
  // The long text leaves the flexible children no width, and is itself held to the 400 beside
  // Fixed.
  EXPECT_TRUE(LiesAt(sandbox.Find("Words"), {100, 0, 400, 100}));
  EXPECT_FALSE(sandbox.Find<Text>("Words").LaidOutIn({400, 100}).Overflows());
}

TEST(Layout, WrappedTextMakesItsColumnTaller) {
  Sandbox sandbox;
  SpawnPage(sandbox, R"("Column": {"RectTransform": {"_size": [300, "fit"]}, "ColumnLayout": {},
    "children": {"Words": {"Text": {"_text": "Short", "_wrap": true}}}})");
  const auto& column = sandbox.Find<RectTransform>("Column");
  auto& words = sandbox.Find<Text>("Words");
  const float oneLine = column.Height();
  words.SetText("These words need three lines or more of the column");
  EXPECT_GT(column.Height(), 2.5f * oneLine);
  // The font size is unchanged, so the height came from more lines.
  EXPECT_EQ(words.LaidOutIn(column.Size()).FontSize(), 40);
}

TEST(Layout, AGridBreaksIntoRowsThatFit) {
  Sandbox sandbox;
  SpawnPage(sandbox, R"("Grid": {"RectTransform": {"_anchor": "bottom-left", "_size": [230, "fit"]},
    "GridLayout": {"_cellSize": 100, "_spacing": 10, "_centerLastRow": true}, "children": {"A": {}, "B": {}, "C": {}}})");
  // Two cells and a gap take 210 of the 230, and a third would need 320. The 20 left over is
  // halved, so B starts at 10 + 110 = 120.
  EXPECT_TRUE(LiesAt(sandbox.Find("B"), {120, 110, 100, 100}));
  EXPECT_TRUE(LiesAt(sandbox.Find("C"), {65, 0, 100, 100}));
}

TEST(Layout, ASliderFillsItsShareOfTheTrack) {
  Sandbox sandbox;
  SpawnPage(sandbox, R"("Bar": {"RectTransform": {"_size": [400, 40]}, "Slider": {"_fill": "Fill", "_maxValue": 8},
    "children": {"Fill": {"RectTransform": {}, "Image": {"_sprite": "art/kit/bar_fill"}}}})");
  // A value of 2 out of 8 fills 400 / 4 = 100. Values past the maximum are clamped, and NAN
  // empties the bar instead of leaving it full from the step before.
  for (const auto& [value, width] : {std::pair(2.f, 100.f), {0.f, 0.f}, {99.f, 400.f}, {NAN, 0.f}}) {
    sandbox.Find<Slider>().SetValue(value);
    EXPECT_TRUE(LiesAt(sandbox.Find("Fill"), {315, 895, width, 40})) << value;
  }
}

TEST(Layout, ChildrenOnACurveKeepTheirPlacesAndComeRound) {
  Sandbox sandbox;
  auto& curve = sandbox.Spawn<CurveLayout>(R"({"CurveLayout": {"_closed": true, "_smooth": false,
    "_points": [[0, 0, 0], [2, 0, 0], [2, 0, 2], [0, 0, 2]]}, "children": {"A": {}, "B": {}, "C": {}, "D": {}}})");
  EXPECT_LT(Distance(sandbox.Find("C").Position(), {2, 0, 2}), 1e-3f);

  sandbox.Find("B").SetParent(nullptr);
  // The square is 8 long with children 2 apart, and removing B does not respace them. C goes from
  // 4 to 7, and D from 6 to 9, which wraps round to 1.
  curve.SetStartOffset(3);
  EXPECT_LT(Distance(sandbox.Find("C").Position(), {0, 0, 1}), 1e-3f);
  EXPECT_LT(Distance(sandbox.Find("D").Position(), {1, 0, 0}), 1e-3f);
}

}  // namespace
