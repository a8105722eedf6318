/*
 * Tests interface drawing through the vertices, colours and clip rectangles of the built frame,
 * without comparing pictures. Each test spawns a small page from JSON, builds the frame and
 * measures it: the area covered by images, the clip and fading of nested groups, the colour of a
 * disabled button, and the path of flying particles. The particle test also joins the component's
 * events into one string, so that their order can be checked at a glance.
 */
#include "engine/graphics/Graphics.h"
#include "engine/ui/FlyingParticles.h"
#include "engine/ui/Ui.h"
#include "support/Page.h"

namespace {

using namespace engine;
using support::Sandbox;
using support::SpawnPage;

float DrawnArea() {
  const auto vertices = Graphics::BuildFrame().Vertices();
  float area = 0;
  // Takes the vertices in fours, one quad each, and adds half the cross product of the diagonals.
  // For 400 by 200 these are (400, 200) and (-400, 200), which gives 160000 / 2 = 80000. Overlaps
  // count twice and clipping is not taken off.
  for (std::size_t i = 0; i < vertices.size(); i += 4) {
    const Vec2 a = vertices[i + 2].position - vertices[i].position;
    const Vec2 b = vertices[i + 3].position - vertices[i + 1].position;
    area += std::abs(a.x * b.y - a.y * b.x) / 2;
  }
  return area;
}

TEST(InterfaceDrawing, AnImageCoversWhatItsFieldsSay) {
  const std::pair<const char*, float> cases[] = {
      {R"({"_sprite": "art/kit/panel"})", 1},
      {R"({"_sprite": "art/icons/coin", "_keepAspect": true})", 0.5f},
      {R"({"_fill": "Down", "_fillAmount": 0.3})", 0.3f},
      {R"({"_fill": "Clockwise", "_fillAmount": 0.625})", 0.625f},
      {R"({"enabled": false})", 0},
  };
  for (const auto& [fields, share] : cases) {
    Sandbox sandbox;
    SpawnPage(sandbox, fmt::format(R"("Box": {{"RectTransform": {{"_size": [400, 200]}}, "Image": {}}})", fields));
    // The box is twice as wide as high, so a square sprite that keeps its aspect covers 200 by
    // 200, which is half.
    EXPECT_NEAR(DrawnArea() / (400 * 200), share, 0.001f) << fields;
  }
}

TEST(InterfaceDrawing, GroupsFadeAndMasksClipTheirBranch) {
  Sandbox sandbox;
  SpawnPage(sandbox, R"("Mask": {"RectTransform": {"_size": 100}, "RectMask": {}, "CanvasGroup": {"_alpha": 0.5},
    "children": {"Large": {"RectTransform": {"_size": 500}, "Image": {}, "CanvasGroup": {"_alpha": 0.5}}}})");
  const DrawList& list = Graphics::BuildFrame();
  // The clip is the mask's own 100 by 100, centred at (515, 915), and not the 500 of the image
  // inside it.
  EXPECT_EQ(list.Batches().back().clip, (Rect{465, 865, 100, 100}));
  // The two alphas multiply: 0.5 × 0.5 × 255 is about 64.
  EXPECT_NEAR(list.Vertices().back().color[3], 64, 1);
}

TEST(InterfaceDrawing, AButtonOutOfUseMayLoseItsColour) {
  Sandbox sandbox;
  GameObject& page = SpawnPage(sandbox, R"("Box": {"RectTransform": {"_size": 100}, "Image": {"_color": "gold"},
    "Button": {"_interactable": false, "_disabledTint": "white", "_disabledSaturation": 0}})");
  const auto drawn = [] {
    const auto& color = Graphics::BuildFrame().Vertices().back().color;
    return std::array<int, 3>{color[0], color[1], color[2]};
  };
  const std::array<int, 3> grey = drawn();
  EXPECT_EQ(grey[0], grey[1]);
  EXPECT_EQ(grey[1], grey[2]);
  page.Find("Box")->Get<Button>()->SetInteractable(true);
  const std::array<int, 3> gold = drawn();
  EXPECT_GT(gold[0], gold[2] + 100);
  // Removing the saturation makes the three channels equal but keeps the weighted brightness, in
  // which green counts most and blue least.
  EXPECT_NEAR(grey[0], 0.3 * gold[0] + 0.59 * gold[1] + 0.11 * gold[2], 2) << "as light as before";
}

TEST(InterfaceDrawing, ParticlesFlyToTheirAttractorAndReportEachStep) {
  Sandbox sandbox;
  SpawnPage(sandbox, R"("Counter": {"RectTransform": {"_anchor": "top-right", "_size": 100}},
    "Coins": {"FlyingParticles": {"_attractor": "Counter", "_count": 3, "_lifetime": 2}})");
  auto& coins = sandbox.Find<FlyingParticles>();
  std::string story;
  const auto note = [&](Event<>& event, char mark) { event.Subscribe(&coins, [&story, mark] { story += mark; }); };
  note(coins.Started, '(');
  note(coins.ParticleStarted, '+');
  note(coins.FirstParticleFinished, 'F');
  note(coins.ParticleFinished, '-');
  note(coins.LastParticleFinished, 'L');
  note(coins.Stopped, ')');

  coins.Play();
  // A second call from the same place adds nothing, as the story below shows by its three starts
  // and not six.
  coins.Play();
  Vec2 lastSeen(0);
  sandbox.Until("the flight's end", [&] {
    // Nothing is left to draw when the flight ends, so the last position seen is kept from the
    // frames before.
    if (const auto drawn = Graphics::BuildFrame().Vertices(); !drawn.empty()) lastSeen = drawn.back().position;
    return !coins.IsPlaying();
  });
  // The event for the first arrival comes before that particle's own, and the one for the last
  // arrival comes after it.
  EXPECT_EQ(std::exchange(story, ""), "(+++F---L)");
  EXPECT_LT(Distance(lastSeen, {980, 1780}), 80);

  coins.Play();
  RectTransform::Of(coins.Owner()).SetScreenPosition({100, 100});
  coins.Play();
  // Once the source has moved, another call does start three more, beside those already in flight.
  EXPECT_EQ(coins.ParticleCount(), 6);
  coins.Owner().SetActive(false);
  // Both calls belong to one start and one stop. Switching the object off ends the flight without
  // reporting a single arrival.
  EXPECT_EQ(story, "()");
}

}  // namespace
