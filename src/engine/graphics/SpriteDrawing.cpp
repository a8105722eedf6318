/*
 * Draws a sprite into a rectangle as one quad, nine slices or a grid of tiles. AddTo maps the unit
 * square onto the rectangle, so Patches works in shares from 0 to 1. Its ways of cutting all end
 * in Add, which clips each piece to the shown part and blends its colours. A material's overlay is
 * laid over the result as a second run of tiles.
 */
#include "engine/graphics/SpriteDrawing.h"

#include "engine/graphics/Material.h"

namespace engine {
namespace {

/// Tiles so small that more would be needed along a side are drawn larger.
constexpr float kMostTiles = 64;
constexpr MaterialOverrides kNoOverrides;

/// Cuts a drawing's rectangle into quads. Points are shares of that rectangle.
struct Patches {
  DrawList& list;
  Affine toScreen;
  Vec2 shownLow, shownHigh;
  Color bottom, top;
  Finish finish;

  void Add(const Sprite& sprite, Vec2 low, Vec2 high, Vec2 uvLow, Vec2 uvHigh) const {
    const Vec2 from = glm::max(low, shownLow), to = glm::min(high, shownHigh);
    // Also rejects pieces without width or height, so the division below never meets a zero.
    if (!(from.x < to.x && from.y < to.y)) return;
    const Vec2 uvRate = (uvHigh - uvLow) / (high - low);
    const Vec2 uvFrom = uvLow + (from - low) * uvRate, uvTo = uvLow + (to - low) * uvRate;
    const Color below = LerpUnclamped(bottom, top, from.y), above = LerpUnclamped(bottom, top, to.y);
    list.AddQuad(sprite,
                 {{{toScreen(from), uvFrom, below},
                   {toScreen({to.x, from.y}), {uvTo.x, uvFrom.y}, below},
                   {toScreen(to), uvTo, above},
                   {toScreen({from.x, to.y}), {uvFrom.x, uvTo.y}, above}}},
                 finish);
  }

  /// `whole` is the share that the sprite would take unstretched.
  void AddSlices(const Sprite& sprite, Vec2 whole) const {
    const Vec2 low = sprite.LowBorders() / sprite.Size(), high = sprite.HighBorders() / sprite.Size();
    const Vec2 taken = (low + high) * whole;
    // One divisor serves both axes, so corners keep their proportions. Take side borders of 20 in
    // a sprite 100 pixels wide, over a rectangle 20 wide at a pixel size of 1: `whole` is 5,
    // `taken` 2 and `fitted` 2.5, so the cuts fall at 0, 0.5, 0.5 and 1 and the middle vanishes.
    const Vec2 fitted = whole / std::max({taken.x, taken.y, 1.0f});
    const Vec2 cuts[] = {Vec2(0), low * fitted, 1.0f - high * fitted, Vec2(1)};
    const Vec2 uvs[] = {Vec2(0), low, 1.0f - high, Vec2(1)};
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < 3; ++x) {
        Add(sprite, {cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}, {uvs[x].x, uvs[y].y},
            {uvs[x + 1].x, uvs[y + 1].y});
      }
    }
  }

  /// `travel` is in tiles.
  void AddTiles(const Sprite& sprite, Vec2 tile, Vec2 travel) const {
    tile = glm::max(tile, Vec2(1 / kMostTiles));
    // Lies above -1 and up to 0, so the first tile begins at or before the edge. A travel of 0.25
    // starts at -0.75; with tiles of 0.5, `count` is 2.75 and three tiles cover the side.
    const Vec2 start = travel - glm::ceil(travel);
    const Vec2 count = 1.0f / tile - start;
    for (int y = 0; static_cast<float>(y) < count.y; ++y) {
      for (int x = 0; static_cast<float>(x) < count.x; ++x) {
        Add(sprite, (start + Vec2(x, y)) * tile, (start + Vec2(x + 1, y + 1)) * tile, Vec2(0), Vec2(1));
      }
    }
  }
};

}  // namespace

void SpriteDrawing::AddTo(DrawList& list, const Affine& toScreen) const {
  using Parameter = MaterialParameter;
  // Guards the divisions by the rectangle's size further down.
  if (!(rect.width > 0 && rect.height > 0)) return;
  const Sprite& picture = sprite ? *sprite : Sprite::White();
  const MaterialOverrides& values = overrides ? *overrides : kNoOverrides;
  const auto travel = [&](Parameter x, Parameter y) {
    return Vec2(values.Travel(material, x), values.Travel(material, y));
  };

  Patches patches{list,
                  toScreen * Affine{rect.Min(), {rect.width, 0}, {0, rect.height}},
                  glm::max(shown.Min(), Vec2(0)),
                  glm::min(shown.Max(), Vec2(1, Clamp01(values.Get(material, Parameter::ClipUvUp)))),
                  material ? color * material->bottom : color,
                  material ? color * material->top : color,
                  {values.Get(material, Parameter::Flash), material && material->isAdditive}};

  const Vec2 natural = picture.Size() * pixelSize;
  if (mode == SpriteMode::Tiled) {
    const Vec2 scrolled = travel(Parameter::TextureScrollXSpeed, Parameter::TextureScrollYSpeed);
    patches.AddTiles(picture, natural / rect.Size(), tileOffset / natural + scrolled);
  } else if (mode == SpriteMode::Sliced && &picture != &Sprite::White()) {
    patches.AddSlices(picture, natural / rect.Size());
  } else {
    patches.Add(picture, Vec2(0), Vec2(1), Vec2(0), Vec2(1));
  }

  if (material && material->overlay) {
    const Vec2 tile = material->overlay->Size() * pixelSize * material->overlayScale;
    const Vec2 scrolled = travel(Parameter::OverlayTextureScrollXSpeed, Parameter::OverlayTextureScrollYSpeed);
    // The base quads are already in the list, so the patches can be recoloured; clipping and
    // finish stay. Of the drawing's colour the overlay takes only the alpha.
    patches.bottom = patches.top = material->overlayColor * kWhite.WithAlpha(color.a);
    patches.AddTiles(*material->overlay, tile / rect.Size(), tileOffset / tile + scrolled);
  }
}

}  // namespace engine
