#pragma once

#include "engine/core/Reflect.h"
#include "engine/graphics/DrawList.h"

namespace engine {

class Material;
class MaterialOverrides;

/// How a sprite fills a rectangle.
enum class SpriteMode {
  Simple,
  /// The borders keep their size, unless the rectangle is too small for them: then they shrink evenly.
  Sliced,
  Tiled,
};
REFLECT_ENUM(SpriteMode, Simple, Sliced, Tiled)

/// A sprite over a rectangle: `SpriteDrawing{.sprite = icon, .rect = box}.AddTo(list, toScreen)`.
struct SpriteDrawing {
  /// Null draws plain white.
  const Sprite* sprite = nullptr;
  Rect rect{};
  Color color{};
  SpriteMode mode = SpriteMode::Simple;
  /// The length of one of the sprite's pixels in borders and tiles.
  float pixelSize = 1;
  /// Moves the tiles, which otherwise start in the lower left corner.
  Vec2 tileOffset{0};
  /// The share of the rectangle that is shown; the rest is cut off, as in a filling bar.
  Rect shown{0, 0, 1, 1};
  const Material* material = nullptr;
  const MaterialOverrides* overrides = nullptr;

  void AddTo(DrawList& list, const Affine& toScreen) const;
};

}  // namespace engine
