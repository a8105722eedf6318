/*
 * Checks drawing from the baked atlas up to finished pixels. The fixture's helpers spawn coloured
 * squares and read back the quads of a built frame; tests about looks render through sandbox.Look
 * and compare pixels instead. Expected places follow from one rule: the camera's spot lies at the
 * centre of the view, x runs right, and z plus 0.7 of the height runs up.
 */
#include <numeric>

#include "engine/core/Display.h"
#include "engine/graphics/Atlas.h"
#include "engine/graphics/AtlasPages.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/TrailRenderer.h"
#include "engine/graphics/WorldText.h"
#include "support/AllocationCounter.h"
#include "support/Sandbox.h"

namespace {

using namespace engine;

constexpr Color kRed{1, 0, 0}, kBlue{0, 0, 1};

/// A 100 by 200 screen at 20 pixels to the unit.
class Drawing : public testing::Test {
 protected:
  Drawing() {
    sandbox.device.SetScreen({100, 200});
    sandbox.Step();
  }

  // The fields land inside the SpriteRenderer object after _size, so a non-empty string has to
  // begin with a comma.
  SpriteRenderer& Square(Color color, Vec3 position, const std::string& fields = "") {
    auto& square =
        sandbox.Spawn<SpriteRenderer>(R"({"SpriteRenderer": {"_sprite": "art/kit/white", "_size": 4)" + fields + "}}");
    square.SetColor(color);
    square.Owner().SetPosition(position);
    return square;
  }

  /// The bounds of the frame's quads.
  static Rect Covered() {
    Vec2 low(1e9f), high(-1e9f);
    for (const auto& vertex : Graphics::BuildFrame().Vertices()) {
      low = glm::min(low, vertex.position);
      high = glm::max(high, vertex.position);
    }
    return {std::round(low.x), std::round(low.y), std::round(high.x - low.x), std::round(high.y - low.y)};
  }

  // Later quads cover earlier ones, so the last vertex belongs to the front square, and zero blue
  // means red. The frame must not be empty.
  static bool IsRedInFront() { return Graphics::BuildFrame().Vertices().back().color[2] == 0; }

  support::Sandbox sandbox{R"({"Camera": {"_background": "#0000ff"}})"};
};

TEST_F(Drawing, EveryBakedImageDecodesIntoAPlaceOfItsOwn) {
  Atlas& atlas = Runtime::Slot<Atlas>();
  std::vector<int> images(atlas.Index().images.size());
  std::iota(images.begin(), images.end(), 0);
  AtlasPages pages(atlas.CellSizes());
  ASSERT_EQ(pages.Admit(images).size(), images.size());
  EXPECT_TRUE(pages.Admit(images).empty());

  // The pages are tracked as a grid of kMargin-sized cells, kSide to a row. Each image claims its
  // cells, and finding one already claimed means two images overlap.
  constexpr int kSide = baked::kPageSize / baked::kMargin;
  std::vector<char> taken(pages.Count() * kSide * kSide);
  for (const int image : images) {
    const AtlasPages::Spot spot = pages.SpotOf(image);
    const IVec2 low = spot.corner / baked::kMargin, high = (spot.corner + atlas.Decode(image).size) / baked::kMargin;
    ASSERT_LE(std::max(high.x, high.y), kSide);
    for (int y = low.y; y < high.y; ++y) {
      char* row = &taken.at((spot.page * kSide + y) * kSide + low.x);
      ASSERT_FALSE(std::memchr(row, 1, high.x - low.x)) << image;
      std::memset(row, 1, high.x - low.x);
    }
  }
  EXPECT_EQ(Sprite::Find("art/icons/coin")->Size(), Vec2(160));
  EXPECT_FALSE(Sprite::Find("art/icons/coi"));
}

TEST_F(Drawing, FullPagesMakeWayAndWhatStaysOnScreenLooksTheSame) {
  Atlas& atlas = Runtime::Slot<Atlas>();
  AtlasPages pages(atlas.CellSizes());
  const int pageCount = pages.Count();
  // Admitted one by one, older images can make way for newer ones, so the page count must not
  // grow. A single call, as in the test above, has to place its images together.
  for (int image = 0; image < Count(atlas.Index().images); ++image) pages.Admit({&image, 1});
  EXPECT_EQ(pages.Count(), pageCount);

  GameObject::Create("Coin").Add<SpriteRenderer>().SetSprite(Sprite::Find("art/icons/coin"));
  const Picture before = sandbox.Look();
  GameObject& passing = GameObject::Create("Passing");
  SpriteRenderer& renderer = passing.Add<SpriteRenderer>();
  for (const baked::Sprite& sprite : atlas.Index().sprites) {
    if (sprite.width < 400) continue;
    renderer.SetSprite(atlas.Find(sprite.name));
    sandbox.Look();
  }
  passing.SetActive(false);
  const Picture after = sandbox.Look();
  const auto isAlike = [](int a, int b) { return std::abs(a - b) <= 2; };
  EXPECT_TRUE(std::equal(before.pixels.begin(), before.pixels.end(), after.pixels.begin(), isAlike));
}

TEST_F(Drawing, TheCameraShearsHeightAndAgreesWithWhatIsDrawn) {
  Camera& camera = *Camera::Main();
  camera.Owner().SetPosition({1, 30, 2});
  // At 20 pixels to the unit, x is 50 + (1.5 - 1) * 20 = 60 and y is 100 + (3 - 2 + 0.7 * 1) * 20
  // = 134. The camera's own height of 30 plays no part.
  const Vec3 point(1.5f, 1, 3);
  EXPECT_LT(Distance(camera.WorldToScreen(point), Vec2(60, 134)), 0.01f);
  EXPECT_LT(Distance(camera.ScreenToWorld({60, 134}, 1), point), 0.01f);

  SpriteRenderer& square = Square(kRed, point);
  square.SetSize({1, 2});
  EXPECT_EQ(Covered(), (Rect{50, 114, 20, 40}));
  square.Owner().SetRotation(Yaw(90));
  // Turned, the square spans y 124 to 144. The fill keeps its left half, which now points up, so
  // 134 to 144 remains.
  square.SetFill(0.5f);
  EXPECT_EQ(Covered(), (Rect{40, 134, 40, 10})) << "its left half is now the upper one";
}

TEST_F(Drawing, SortsByLayerThenNearnessThenOrderThenHeight) {
  struct Case {
    const char* why;
    Vec3 red;
    const char* redFields;
    Vec3 blue;
    const char* blueFields;
  };
  // Red must win by the rule each row names, even where blue leads on a weaker one: in "nearer",
  // red's z of -2 beats blue's -1 despite blue's order of 9. On the ground, order beats nearness
  // instead.
  const Case cases[] = {
      {"layer", {0, 0, 1}, R"(, "_sortingLayer": "Effects")", {0, 0, -1}, R"(, "_order": 9)"},
      {"labels over effects",
       {0, 0, 1},
       R"(, "_sortingLayer": "Labels")",
       {0, 0, -1},
       R"(, "_sortingLayer": "Effects", "_order": 9)"},
      {"nearer label",
       {0, 0, -1},
       R"(, "_sortingLayer": "Labels")",
       {0, 0, 1},
       R"(, "_sortingLayer": "Labels", "_order": 9)"},
      {"nearer", {0, 0, -2}, "", {0, 1, -1}, R"(, "_order": 9)"},
      {"order", {0, 0, 1}, "", {0, 1, 1}, R"(, "_order": -1)"},
      {"higher", {0, 0.1f, 1}, "", {0, 0, 1}, ""},
      {"order on the ground",
       {0, 0, 1},
       R"(, "_sortingLayer": "Ground", "_order": 1)",
       {0, 0, 0},
       R"(, "_sortingLayer": "Ground")"},
  };
  for (const Case& c : cases) {
    SpriteRenderer& red = Square(kRed, c.red, c.redFields);
    SpriteRenderer& blue = Square(kBlue, c.blue, c.blueFields);
    EXPECT_TRUE(IsRedInFront()) << c.why;
    red.SetEnabled(false);
    blue.Owner().SetActive(false);
    EXPECT_TRUE(Graphics::BuildFrame().Vertices().empty());
  }
}

TEST_F(Drawing, APieceThatJoinsAGroupSortsWithIt) {
  SpriteRenderer& red = Square(kRed, {0, 0, 1});
  Square(kBlue, {0, 0, 0});
  EXPECT_FALSE(IsRedInFront());
  // Alone, red's z of 1 lost to blue's 0. Inside the group it is ranked by the group's z of -1,
  // which is nearer.
  red.Owner().SetParent(&sandbox.Spawn(R"({"position": [0, 0, -1], "SortingGroup": {}})"));
  EXPECT_TRUE(IsRedInFront());
}

TEST_F(Drawing, SlicedBordersKeepTheirSizeUntilTheyMustShrink) {
  const Sprite& panel = *Sprite::Find("art/kit/panel");
  const float borders = panel.LowBorders().x + panel.HighBorders().x;
  for (const float share : {3.0f, 0.5f}) {
    DrawList list;
    list.Begin({2000, 2000});
    SpriteDrawing{&panel, {0, 0, borders * share, 1000}, kWhite, SpriteMode::Sliced}.AddTo(list, {});
    // Vertex 2 is the inner corner of the first border piece. With room to spare the borders keep
    // full size; at half their width they shrink to half, in height too, although 1000 leaves
    // room.
    EXPECT_LT(Distance(list.Vertices()[2].position, panel.LowBorders() * std::min(share, 1.0f)), 0.01f) << share;
  }
}

TEST_F(Drawing, TilesTravelWithTheirLeaderInsideAStillRectangle) {
  sandbox.Spawn(R"({"children": {"Lane": {}}, "SpriteRenderer": {"_sprite": "art/worlds/coral_road", "_mode": "Tiled",
      "_size": [2, 8], "_tilesFollow": "Lane"}})");
  // The two distances differ by 100 tiles of 2.56 units, so the seam must fall on the same spot:
  // 20 + 1.56 * 20 = 51.2.
  for (const float travel : {1.0f, 1.0f + 2.56f * 100}) {
    sandbox.Find("Lane").SetPosition({0, 0, -travel});
    EXPECT_EQ(Covered(), (Rect{30, 20, 40, 160}));
    EXPECT_NEAR(Graphics::BuildFrame().Vertices()[2].position.y, 20 + (2.56f - 1) * 20, 0.05f) << "the first seam";
  }
}

TEST_F(Drawing, MaterialParametersChangeOneRendererAndScrollingNeverJumps) {
  constexpr auto kSpeed = MaterialParameter::OverlayTextureScrollYSpeed;
  SpriteRenderer& square =
      Square(kRed, Vec3(0), R"(, "_material": {"parameters": {"OverlayTextureScrollYSpeed": 0.25}})");
  square.SetParameter(MaterialParameter::ClipUvUp, 0.25f);
  // Unclipped, 4 units cover 80 by 80 pixels; keeping the lowest quarter leaves a height of 20.
  EXPECT_EQ(Covered(), (Rect{10, 60, 80, 20}));

  const Material* material = square.GetMaterial();
  MaterialOverrides other;
  EXPECT_EQ(other.Get(material, MaterialParameter::ClipUvUp), 1);
  sandbox.Run(1);
  // One second at 0.25 has made a travel of 0.25. The new speed counts only from here, so the next
  // second adds 0.5; multiplying total time by speed would jump to 0.5 at once.
  other.Set(material, kSpeed, 0.5f);
  EXPECT_NEAR(other.Travel(material, kSpeed), 0.25f, 0.01f);
  sandbox.Run(1);
  EXPECT_NEAR(other.Travel(material, kSpeed), 0.75f, 0.01f);
}

TEST_F(Drawing, ATrailLeavesAGapWhileOffAndFadesAway) {
  auto& trail = sandbox.Spawn<TrailRenderer>(R"({"TrailRenderer": {"_time": 1}})");
  for (int i = 0; i < 30; ++i) {
    trail.SetEmitting(i < 10 || i >= 20);
    trail.Owner().SetPosition({0, 0, 0.1f * static_cast<float>(i)});
    sandbox.Step();
  }
  const auto vertices = Graphics::BuildFrame().Vertices();
  ASSERT_FALSE(vertices.empty());
  for (std::size_t i = 0; i < vertices.size(); i += 4) {
    // Step i lies at y = 100 + 2 * i. Emission is off for steps 10 to 19, so the gap runs from 118
    // to 140 and no quad may cross 130.
    EXPECT_FALSE(vertices[i].position.y < 130 && vertices[i + 2].position.y > 130) << "a stretch bridges the gap";
  }
  EXPECT_EQ(Covered().height, 58);
  trail.SetEmitting(false);
  sandbox.Run(1.1);
  EXPECT_EQ(trail.PointCount(), 0);
}

struct ClippedOverlay final : Object, Overlay {
  void Draw(DrawList& list) override {
    list.PushClip({0, 0, 20, 20});
    list.PushClip({10, 10, 50, 50});
    SpriteDrawing{.rect = {0, 0, 100, 200}}.AddTo(list, {});
    list.PopClip();
    list.PopClip();
  }
};

TEST_F(Drawing, PixelsComeOutAsAskedBetweenSideBarsAndAfterALostContext) {
  sandbox.device.SetScreen({250, 200});
  Square(kRed, {-2, 0, 3});
  Square(kRed, {3, 0, 3}).SetParameter(MaterialParameter::Flash, 1);
  Square(kRed, {3, 0, -3}, R"(, "_material": {"isAdditive": true})");
  Square(kRed.WithAlpha(0.4f), {-2, 0, -3});
  ClippedOverlay overlay;
  Graphics::AddOverlay(&overlay);

  const Picture picture = sandbox.Look();
  // The bars are 50 wide, so the view's centre is at x 125, and the overlay's two clips intersect
  // to a white patch from 60 to 70. Additive red on blue gives magenta; red at alpha 0.4 gives
  // (0.4, 0, 0.6). The square at x -2 would reach 45, yet pixel 49 keeps the bar's colour.
  const std::pair<IVec2, Color> cases[] = {
      {{125, 100}, kBlue},         {{80, 160}, kRed},  {{180, 160}, kWhite},        {{180, 40}, {1, 0, 1}},
      {{55, 15}, {0.4f, 0, 0.6f}}, {{65, 15}, kWhite}, {{75, 15}, {0.4f, 0, 0.6f}}, {{49, 160}, picture.At({249, 100})},
  };
  for (const auto& [point, color] : cases) {
    const Color error = picture.At(point) - color;
    EXPECT_LT(Length(Vec3(error.r, error.g, error.b)), 0.01f) << point.x << ", " << point.y;
  }
  EXPECT_NE(picture.At({249, 100}), kBlue);

  EXPECT_FALSE(Graphics::Capture()) << "the device is not drawing";
  sandbox.device.SetDrawing(true);
  // After the context is forgotten, the next capture has to rebuild what it needs and match pixel
  // for pixel.
  Graphics::ForgetContext();
  EXPECT_TRUE(Graphics::Capture()->pixels == picture.pixels);
  const Picture world = *Graphics::Capture(*Camera::Main(), {40, 40});
  // The view is 10 units high, so 40 pixels give 4 to the unit and the square at (-2, 3) is
  // centred on (12, 32).
  EXPECT_EQ(world.At({12, 32}), kRed);
  EXPECT_TRUE(world.EncodePng().starts_with("\x89PNG"));
}

TEST_F(Drawing, AWarmFrameAllocatesNothing) {
  Square(kRed, Vec3(0));
  auto& label = sandbox.Spawn<WorldText>(R"({"WorldText": {}, "TrailRenderer": {}, "LineRenderer": {"_points": [0, 1]},
      "ParticleSystem": {"_playsOnEnable": true, "_settings": {"sprite": "art/effects/dot", "isLooping": true, "rate": 40}}})");
  const auto play = [&] {
    for (int i = 0; i < 120; ++i) {
      label.SetText(i % 2 ? "<color=gold>12</color><sprite=art/icons/coin>" : "345");
      label.Owner().SetPosition({0, 0, 0.01f * static_cast<float>(i)});
      sandbox.Step();
      Graphics::BuildFrame();
    }
  };
  play();
  // Counting starts after a full warm-up pass; the second pass replays the same texts and moves.
  const support::AllocationCounter allocations;
  play();
  EXPECT_EQ(allocations.Count(), 0);
}

}  // namespace
