/*
 * Lays out two crowded world scenes from JSON in a sandbox and checks that everything visible in
 * them is drawn in a single batch. The first scene mixes tiled and sliced sprites, lit-up pieces,
 * a line, a trail, additive particles and text. The second sets lettering of several styles beside
 * large backgrounds and small icons. Both tests build the frame and count its batches before they
 * hand the scene to the sandbox as a named picture, so a change that splits the batch fails on the
 * count.
 */
#include "engine/graphics/Graphics.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/SpriteRenderer.h"
#include "support/Sandbox.h"

namespace {

using namespace engine;

// Objects refer to one another by name here: Burst lists Chips as its sub-emitter, and the test
// looks up Burst to play it, so neither can be renamed alone. Right uses the same edge sprite as
// Left, mirrored by a scale of -1 on x, which puts flipped geometry into the batch too.
constexpr const char* kRoad = R"json({"Camera": {}, "children": {
  "Road": {"SpriteRenderer": {"_sprite": "art/worlds/coral_road", "_mode": "Tiled", "_size": [8, 10],
    "_sortingLayer": "Background", "_material": {"top": "#c8f0ff"}}},
  "Left": {"position": [-2.4, 0, 0], "SpriteRenderer": {"_sprite": "art/worlds/coral_edge", "_mode": "Tiled",
    "_size": [0, 10], "_sortingLayer": "Ground"}},
  "Right": {"position": [2.4, 0, 0], "scale": [-1, 1, 1], "SpriteRenderer": {"_sprite": "art/worlds/coral_edge",
    "_mode": "Tiled", "_size": [0, 10], "_sortingLayer": "Ground"}},
  "Gate": {"position": [-1, 0, 0.6], "SortingGroup": {},
    "SpriteRenderer": {"_sprite": "art/props/gate_pane", "_mode": "Sliced", "_size": [1.8, 0.9], "_color": "sky"},
    "WorldText": {"_order": 1, "_text": "<sprite=art/icons/stat_amount>+2\n<size=45%>AMOUNT", "_style": {"size": 0.45}}},
  "Hero": {"position": [0, 0, -3.2], "rotation": [0, -8, 0], "scale": 0.75,
    "SpriteRenderer": {"_sprite": "art/heroes/square"}},
  "Lightning": {"LineRenderer": {"_sprite": "art/projectiles/beam", "_width": 0.15, "_color": "violet",
    "_points": [[0.5, 0, -2.8], [1.3, 0, -2.1], [1, 0, -1.5], [1.5, 0, -0.9]]}},
  "Burst": {"position": [0, 0, -0.7], "ParticleSystem": {"_subEmitters": [{"system": "Chips"}], "_settings": {
    "sprite": "art/effects/star", "bursts": [{}], "size": 0.7, "isAdditive": true, "colorOverLife": ["white", "clear"]}}},
  "Chips": {"ParticleSystem": {"_settings": {"sprite": "art/effects/hex_chip", "bursts": [{"count": 12}],
    "color": "green", "speed": [2, 5], "drag": 4, "size": [0.1, 0.22], "spin": [-360, 360]}}}
}})json";

// Builds a pile whose root is the shadow; the pieces are its children, so moving the returned
// object moves the whole pile. The y of `place` becomes the world's z. With 3 chips, the chips sit
// at heights 0.2, 0.1 and 0, while the label "18", the mark and the top all share height 0.3 and
// are told apart by their orders 3, 2 and 1.
GameObject& AddStack(support::Sandbox& sandbox, Vec2 place, int chips, const char* color) {
  GameObject& stack =
      sandbox.Spawn(R"({"SpriteRenderer": {"_sprite": "art/enemies/shadow", "_sortingLayer": "Shadows"}})");
  stack.SetPosition({place.x, 0, place.y});
  const auto add = [&](int level, const std::string& description) {
    GameObject& piece = sandbox.Spawn(description);
    piece.SetParent(&stack);
    // Reparenting keeps the world pose, so the local position has to be set after the parent, or
    // it would be measured from the world's origin.
    piece.SetLocalPosition({0, 0.1f * static_cast<float>(level), 0});
  };
  const auto sprite = [](const char* name, const char* tint, int order) {
    // Doubled braces come out of fmt as single ones; the three plain pairs take the name, the tint
    // and the order.
    return fmt::format(R"({{"SpriteRenderer": {{"_sprite": "art/enemies/{}", "_color": "{}", "_order": {}}}}})", name,
                       tint, order);
  };
  add(chips, fmt::format(R"({{"WorldText": {{"_text": "{}", "_order": 3}}}})", chips * 6));
  add(chips, sprite("mark_basic", "white", 2));
  add(chips, sprite("hex_top", color, 1));
  for (int level = chips - 1; level >= 0; --level) add(level, sprite("hex_chip", color, 0));
  return stack;
}

TEST(WorldPicture, AWholeRoadSceneIsOneDrawCall) {
  support::Sandbox sandbox(kRoad);
  // Five piles at x from -1.6 to 1.6, alternating between 3 orange chips and 7 coral ones.
  for (int i = 0; i < 5; ++i) AddStack(sandbox, {0.8f * (i - 2), 2}, 3 + i % 2 * 4, i % 2 ? "coral" : "orange");
  for (int i = 0; i < 4; ++i) AddStack(sandbox, {0.8f * (i - 1.5f), 2.7f}, 5 + i, "violet");
  AddStack(sandbox, {-1.3f, -1}, 4, "green");
  for (auto* piece : AddStack(sandbox, {1.5f, -0.8f}, 2, "green").GetAllInChildren<SpriteRenderer>()) {
    // The shadow was spawned on the Shadows layer, so this filter leaves it out. Setting a
    // parameter on a few sprites only also shows that such a difference does not break up the
    // batch.
    if (piece->Layer() == SortingLayer::Things) piece->SetParameter(MaterialParameter::Flash, 0.6f);
  }

  GameObject& bullet =
      sandbox.Spawn(R"({"position": [0, 0, -2.8], "SpriteRenderer": {"_sprite": "art/projectiles/basic"},
      "TrailRenderer": {"_color": "gold", "_width": 0.14}})");
  // Played before the frames below run, so that its particles are part of the frame that is
  // counted.
  sandbox.Find<ParticleSystem>("Burst").Play();
  for (int i = 0; i < 12; ++i) {
    // The sideways part grows with each frame, so the trail bends. After twelve frames the bullet
    // has gone 1.44 along z, from -2.8 to -1.36, and 0.33 to the left.
    bullet.Translate({-0.005f * i, 0, 0.12f});
    sandbox.Step();
  }

  EXPECT_EQ(Graphics::BuildFrame().Batches().size(), 1u);
  sandbox.Picture("world");
}

// Each text takes another route through the layout: rich text with an inline sprite wrapped in a
// box 4 wide, accented and Chinese characters, a line cut by an ellipsis at 2.4, and very small
// type.
TEST(WorldPicture, LetteringAndLargeArtShareADrawCall) {
  support::Sandbox sandbox(R"json({"Camera": {}, "children": {
    "Back": {"SpriteRenderer": {"_sprite": "art/worlds/coral_background", "_size": [8, 10], "_sortingLayer": "Background",
      "_material": {"overlay": "art/kit/hex_pattern", "overlayColor": "white/10"}}},
    "Stage": {"position": [-1, 0, -3.4], "SpriteRenderer": {"_sprite": "art/stages/dunes_6"}},
    "Safe": {"position": [1.3, 0, -3.4], "SpriteRenderer": {"_sprite": "art/menu/vault_safe_open"}},
    "Glow": {"position": [0, 0, 3.8], "scale": 3, "SpriteRenderer": {"_sprite": "art/kit/glow", "_color": "gold/60"}},
    "Title": {"position": [0, 0, 3.8], "WorldText": {"_text": "LEVEL UP!", "_color": "gold", "_order": 1,
      "_style": {"size": 0.9, "shadow": 0.07}}},
    "Rich": {"position": [0, 0, 2.4], "WorldText": {"_box": [4, 0], "_style": {"wraps": true, "size": 0.28},
      "_text": "You are missing <color=green>1,240</color><sprite name=\"SpriteSheet_Gem\">, get some more! AVATAR To"}},
    "Latin": {"position": [0, 0, 1.3], "WorldText": {"_text": "Zoë Łukasz Çağrı 2×3 “€5” 中", "_style": {"outline": 0}}},
    "Cut": {"position": [0, 0, 0.5], "WorldText": {"_text": "A name that is far too long", "_box": [2.4, 0],
      "_style": {"hasEllipsis": true, "outline": 0.18}}},
    "Tiny": {"position": [0, 0, -0.2], "WorldText": {"_text": "Defeat 50% of the enemies", "_style": {"size": 0.13}}},
    "Icon": {"position": [0, 0, -1], "scale": 0.3, "SpriteRenderer": {"_sprite": "art/icons/chest_ready"}}
  }})json");
  EXPECT_EQ(Graphics::BuildFrame().Batches().size(), 1u);
  sandbox.Picture("lettering");
}

}  // namespace
