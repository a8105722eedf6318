/*
 * Setting a text only marks the layout stale; the next read of Layout redoes it, and Draw shifts
 * it by minus half the box to centre it.
 */
#include "engine/graphics/WorldText.h"

#include "engine/scene/Register.h"

namespace engine {

REGISTER(WorldText)

void WorldText::SetText(std::string_view text) {
  if (text == _text) return;
  _text = text;
  _isStale = true;
}

const TextLayout& WorldText::Layout() const {
  if (std::exchange(_isStale, false)) _layout.Set(_text, _style, _box);
  return _layout;
}

void WorldText::Draw(DrawList& list, const Affine& view) const {
  Layout().AddTo(list, view * Plane(Owner().DrawnPose(), !_isUpright) * Affine{-_box / 2.0f}, _color);
}

}  // namespace engine
