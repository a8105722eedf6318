// Turns a laid-out text into quads: all shadows, then all outlines, then the letters, so no outline bites a neighbour.

#include "engine/graphics/Font.h"
#include "engine/graphics/SpriteDrawing.h"
#include "engine/graphics/TextLayout.h"

namespace engine {
namespace {

constexpr float kFieldRange = 2 * baked::kFieldReach;
constexpr float kWidestOutline = 0.18f;

/// `size` is the letter's as it is set; `grow` widens its contour by that many ems.
void AddGlyph(DrawList& list, const Affine& toScreen, const Letter& letter, float size, float grow, Color color) {
  if (!letter.glyph || !letter.glyph->field) return;
  const Rect& rect = letter.glyph->rect;
  const Vec2 corner = toScreen(letter.position + rect.Min() * size);
  const Vec2 right = toScreen.right * (rect.width * size), up = toScreen.up * (rect.height * size);
  const float pixelsPerEm =
      std::sqrt(std::abs(toScreen.right.x * toScreen.up.y - toScreen.right.y * toScreen.up.x)) * size;
  const float edge = 0.5f - grow / kFieldRange;
  // The soft rim must end inside the field, or tiny text would show its quads.
  const float sharpness = std::max(pixelsPerEm * kFieldRange, 0.5f / edge);
  list.AddField(*letter.glyph->field, Parallelogram(corner, right, up, color), edge, sharpness);
}

}  // namespace

void TextLayout::AddTo(DrawList& list, const Affine& toScreen, Color tint) const {
  const float grow = Clamp(_style.outline, 0, kWidestOutline);
  const auto addBacking = [&](float drop) {
    const Affine dropped = toScreen * Affine{{0, -drop}};
    for (const Letter& letter : _letters) {
      const Color color = _style.outlineColor * kWhite.WithAlpha(tint.a * letter.color.a);
      AddGlyph(list, dropped, letter, letter.size * _scale, grow, color);
    }
  };
  if (_style.shadow != 0) addBacking(_style.shadow * FontSize());
  if (grow > 0) addBacking(0);

  for (const Letter& letter : _letters) {
    const float size = letter.size * _scale;
    AddGlyph(list, toScreen, letter, size, 0, letter.color * tint);
    if (!letter.sprite) continue;
    const float width = size * letter.sprite->Size().x / letter.sprite->Size().y;
    const Vec2 corner = letter.position + Vec2(letter.advance * _scale - width, (Font::kCapHeight - 1) * size) / 2.0f;
    SpriteDrawing{letter.sprite, {corner.x, corner.y, width, size}, kWhite.WithAlpha(tint.a)}.AddTo(list, toScreen);
  }
}

}  // namespace engine
