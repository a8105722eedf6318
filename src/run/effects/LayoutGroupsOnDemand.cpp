/*
 * Measures the active children along one axis, then places them in order with a cursor that moves
 * by each child's size plus the spacing, rightwards for a row and downwards for a column.
 */
#include "run/effects/LayoutGroupsOnDemand.h"

namespace run {

REGISTER(HorizontalLayoutGroupOnDemand)
REGISTER(VerticalLayoutGroupOnDemand)

LayoutGroupOnDemand::Line LayoutGroupOnDemand::Measure(int axis) const {
  Line line;
  const std::vector<GameObject*>& children = Box().Owner().Children();
  for (const GameObject* child : children) {
    RectTransform* rect = child->Get<RectTransform>();
    if (!rect || !child->IsActiveSelf()) continue;
    line.children.push_back(rect);
    line.length += rect->Size()[axis] + (child == children.back() ? 0 : _spacing);
  }
  return line;
}

void HorizontalLayoutGroupOnDemand::UpdateLayout() {
  const Line line = Measure(0);
  const Vec2 box = Box().Size();
  const Vec2 align = _childAlignment.point;
  // In a box 100 wide, children of 20 and 30 with spacing 5 measure 55; centred, they start at
  // 22.5 and land at 32.5 and 62.5.
  float x = (box.x - line.length) * align.x;
  for (RectTransform* child : line.children) {
    const Vec2 size = child->Size();
    const float y = align.y < 0.5f ? box.y / 2 - size.y : align.y > 0.5f ? -size.y / 2 : 0;
    child->SetAnchoredPosition({x + size.x / 2, y});
    x += size.x + _spacing;
  }
}

void VerticalLayoutGroupOnDemand::UpdateLayout() {
  const Line line = Measure(1);
  const Vec2 box = Box().Size();
  const Vec2 align = _childAlignment.point;
  // Centred, a line of 60 in a box of 100 runs from 80 down to 20.
  float y = align.y < 0.5f ? box.y : align.y > 0.5f ? 0 : (box.y + line.length) / 2;
  for (RectTransform* child : line.children) {
    const Vec2 size = child->Size();
    child->SetAnchoredPosition({(box.x - size.x) * (align.x - 0.5f), y - size.y / 2});
    y -= size.y + _spacing;
  }
}

}  // namespace run
