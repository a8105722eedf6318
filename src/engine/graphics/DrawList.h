#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/graphics/Affine.h"
#include "engine/graphics/Sprite.h"

namespace engine {

struct Corner {
  Vec2 position{0};
  /// From 0 to 1 across the sprite, from its lower left corner.
  Vec2 uv{0};
  Color color{};
};

/// Corners in order round the edge, either way. Repeating one makes a triangle.
using Quad = std::array<Corner, 4>;

/// A whole sprite from its lower left corner, with these two sides.
inline Quad Parallelogram(Vec2 corner, Vec2 right, Vec2 up, Color color) {
  return {{{corner, {0, 0}, color},
           {corner + right, {1, 0}, color},
           {corner + right + up, {1, 1}, color},
           {corner + up, {0, 1}, color}}};
}

/// What is done to a quad's pixels after the tint.
struct Finish {
  /// From 0 to 1: how far they are taken towards white.
  float flash = 0;
  /// They add light to what is behind instead of covering it.
  bool isAdditive = false;
};

/// One frame as quads in screen pixels, from back to front. Building it needs no GL and allocates nothing once it has
/// grown. Quads that are invisible or wholly clipped are dropped; a change of clip is all that costs a draw call.
/// See `SpriteDrawing` for whole sprites and `TextLayout` for text.
class DrawList {
 public:
  struct Vertex {
    Vec2 position;
    /// From the corner of its image's cell. The device adds where that lies, and sets `page`.
    Vec2 uv;
    /// Screen pixels across the whole range of a distance field; 0 for a picture.
    float sharpness;
    std::array<std::uint8_t, 4> color;
    std::uint8_t page, flash, opacity, edge;
  };
  /// The quads that one draw call covers.
  struct Batch {
    Rect clip;
    int firstQuad = 0;
    int quadCount = 0;
  };

  /// More than a busy frame has; lists start with room for that many.
  static constexpr int kUsualQuads = 4096;

  DrawList();

  /// Empties the list for a screen of that size.
  void Begin(Vec2 screenSize);

  void AddQuad(const Sprite& sprite, const Quad& quad, Finish finish = {});
  /// Fills the part of a distance field that lies above `edge`, which is 0.5 on a glyph's contour.
  void AddField(const AtlasPlace& field, const Quad& quad, float edge, float sharpness);

  /// Until the matching pop, only what lies inside this screen rectangle and the outer ones is shown.
  void PushClip(Rect clip);
  void PopClip();
  Rect Clip() const { return _clips.back(); }

  /// Four to a quad.
  std::span<const Vertex> Vertices() const { return _vertices; }
  std::span<const Batch> Batches() const { return _batches; }
  /// The atlas image of each quad.
  std::span<const int> QuadImages() const { return _quadImages; }
  /// The atlas images that the quads show, each once.
  std::span<const int> Images() const { return _images; }

 private:
  void Add(const AtlasPlace& place, const Quad& quad, Vertex shared);
  bool IsVisible(const Quad& quad) const;

  std::vector<Vertex> _vertices;
  std::vector<Batch> _batches;
  std::vector<Rect> _clips{Rect{}};
  std::vector<int> _quadImages;
  std::vector<int> _images;
  std::vector<std::uint8_t> _isImageListed;
};

}  // namespace engine
