/*
 * Places a sprite on its object's plane and leaves the filling to SpriteDrawing, with all lengths
 * in that plane's units.
 */
#include "engine/graphics/SpriteRenderer.h"

#include "engine/graphics/Camera.h"
#include "engine/scene/Register.h"

namespace engine {

REGISTER(SpriteRenderer)

Vec2 SpriteRenderer::Size() const {
  const Vec2 own = _sprite ? _sprite->Size() * (_pixelScale / Sprite::kPixelsPerWorldUnit) : Vec2(0);
  // Each axis falls back alone: a sprite 400 pixels wide at a pixel scale of 1 is 2 units wide
  // unless `_size.x` is set.
  return {_size.x != 0 ? _size.x : own.x, _size.y != 0 ? _size.y : own.y};
}

void SpriteRenderer::Draw(DrawList& list, const Affine& view) const {
  if (!_sprite) return;
  const Affine plane = Plane(Owner().DrawnPose(), !_isUpright);
  const Vec2 size = Size();
  // Puts the pivot at the plane's origin.
  const Vec2 corner = -size * _sprite->Pivot();
  SpriteDrawing drawing{.sprite = _sprite,
                        .rect = {corner.x, corner.y, size.x, size.y},
                        .color = _color,
                        .mode = _mode,
                        .pixelSize = _pixelScale / Sprite::kPixelsPerWorldUnit,
                        .shown = {0, 0, _fill, 1},
                        .material = _material,
                        .overrides = &_overrides};
  if (const GameObject* leader = _tilesFollow) {
    const Vec2 travel = Camera::Flatten(leader->DrawnPose().position);
    // Dividing by the squared length undoes the axis's own length: along an axis 2 long, a travel
    // of 4 gives 8 / 4 = 2.
    drawing.tileOffset = {Dot(travel, plane.right) / SquaredLength(plane.right),
                          Dot(travel, plane.up) / SquaredLength(plane.up)};
  }
  drawing.AddTo(list, view * plane);
}

}  // namespace engine
