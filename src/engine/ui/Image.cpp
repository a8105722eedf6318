/*
 * Turns an image's settings into one SpriteDrawing, or into a fan of quads for a partly turned
 * fill. Keeping the aspect wins over tiling, and tiling over slicing. The straight fills only
 * narrow the part shown, so the sprite is uncovered rather than squeezed.
 */
#include "engine/ui/Image.h"

#include "engine/graphics/SpriteDrawing.h"
#include "engine/scene/Register.h"

namespace engine {
namespace {

// True when at most 2 pixels of height remain between the lower and upper borders.
bool IsCapsule(const Sprite& sprite) { return sprite.Size().y - sprite.LowBorders().y - sprite.HighBorders().y <= 2; }

Rect Centered(Vec2 center, Vec2 size) { return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y}; }

// The part is in shares of the rectangle from its lower left: Left at 0.3 gives {0.7, 0, 0.3, 1}.
// A full turning fill ends in the last line and shows everything.
Rect ShownPart(Image::Fill fill, float amount) {
  using Fill = Image::Fill;
  if (fill == Fill::Up || fill == Fill::Down) return {0, fill == Fill::Up ? 0 : 1 - amount, 1, amount};
  return {fill == Fill::Left ? 1 - amount : 0, 0, amount, 1};
}

}  // namespace

REGISTER(Image)

float Image::NaturalWidth() const { return _sprite ? _sprite->Size().x : 0; }

float Image::NaturalHeight(float width) const {
  if (!_sprite) return 0;
  return _keepAspect ? width * _sprite->Size().y / _sprite->Size().x : _sprite->Size().y;
}

void Image::Draw(DrawList& list, const Affine& toScreen, Rect rect, engine::Color tint, float saturation) const {
  if (rect.width <= 0 || rect.height <= 0 || _fillAmount <= 0) return;
  SpriteDrawing drawing{.sprite = _sprite,
                        .rect = rect,
                        .color = Color().WithSaturation(saturation) * tint,
                        .pixelSize = _pixelSize,
                        .shown = ShownPart(_fill, Clamp01(_fillAmount)),
                        .material = _material,
                        .overrides = &_overrides};
  if (_sprite && _keepAspect) {
    // The smaller ratio fits both sides: a 100 by 100 sprite in a 200 by 100 rectangle has ratios
    // 2 and 1, and stays 100 by 100.
    const Vec2 ratio = rect.Size() / _sprite->Size();
    drawing.rect = Centered(rect.Center(), _sprite->Size() * std::min(ratio.x, ratio.y));
  } else if (_sprite && _tiled) {
    drawing.mode = SpriteMode::Tiled;
  } else if (_sprite && _sprite->HasBorders()) {
    drawing.mode = SpriteMode::Sliced;
    // Borders scale with the height, so a sprite 40 high in a rectangle 80 high gets a pixel size
    // of 2.
    if (IsCapsule(*_sprite)) drawing.pixelSize = rect.height / _sprite->Size().y;
  }

  const bool isTurning = _fill == Fill::Clockwise || _fill == Fill::CounterClockwise;
  if (isTurning && _fillAmount < 1) return DrawSector(list, toScreen, drawing.rect, drawing.color);
  drawing.AddTo(list, toScreen);
}

void Image::DrawSector(DrawList& list, const Affine& toScreen, Rect rect, engine::Color color) const {
  const auto corner = [&](Vec2 uv) { return Corner{toScreen(rect.Min() + uv * rect.Size()), uv, color}; };
  const auto edge = [&](float degrees) {
    // Zero degrees points up. Only the sine changes sign for the other direction, as the cosine is
    // the same both ways.
    const Vec2 ray(std::sin(Radians(_fill == Fill::Clockwise ? degrees : -degrees)), std::cos(Radians(degrees)));
    // Dividing by the longer component pushes the ray out to the edge: 45 degrees clockwise lands
    // on uv (1, 1).
    return corner(0.5f + 0.5f * ray / std::max(std::abs(ray.x), std::abs(ray.y)));
  };
  // Within an eighth of a turn, the edge of the rectangle is straight.
  const float end = 360 * _fillAmount;
  const Corner hub = corner(Vec2(0.5f));
  for (float from = 0; from < end; from += 45) {
    // The hub is given twice, which makes the quad a triangle. A fill of 0.3 ends at 108 degrees
    // and takes three: to 45, 90 and 108.
    list.AddQuad(_sprite ? *_sprite : engine::Sprite::White(), {hub, edge(from), edge(std::min(from + 45, end)), hub});
  }
}

}  // namespace engine
