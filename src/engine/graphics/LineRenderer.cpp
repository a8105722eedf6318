/*
 * Draws the points as one ribbon, each flattened and marked with its share of the way by index,
 * not by distance.
 */
#include "engine/graphics/LineRenderer.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Ribbon.h"
#include "engine/scene/Register.h"

namespace engine {

REGISTER(LineRenderer)

void LineRenderer::SetPointCount(int count) { _points.resize(std::max(count, 0), Vec3(0)); }

void LineRenderer::Draw(DrawList& list, const Affine& view) const {
  // One point would make the division below 0 / 0. Four points give 0, 1/3, 2/3 and 1.
  if (PointCount() < 2) return;
  Ribbon ribbon(list, view, _sprite, {.isAdditive = _isAdditive});
  for (int i = 0; i < PointCount(); ++i) {
    const float along = static_cast<float>(i) / static_cast<float>(PointCount() - 1);
    ribbon.Add({Camera::Flatten(_points[i]), _width, _color, along});
  }
  ribbon.End();
}

}  // namespace engine
