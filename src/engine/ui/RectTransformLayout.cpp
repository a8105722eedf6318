// Where a rectangle goes. Sizes are asked for from the leaves up, and places are handed out from the canvas down.

#include "engine/core/Display.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/RectTransform.h"

namespace engine {

using Rule = Extent::Rule;

Anchors RectTransform::EffectiveAnchors() const {
  Anchors anchors = _anchor.value_or(Anchors{});
  for (int axis = 0; axis < 2; ++axis) {
    // Fill always stretches, and Unset does so only when there is no anchor. Other axes keep their
    // anchors.
    if (_size.rules[axis] != Rule::Fill && (_anchor || _size.rules[axis] != Rule::Unset)) continue;
    // An axis that stretches already keeps its own span; one that did not gets the whole parent.
    if (std::exchange(anchors.stretches[axis], true)) continue;
    anchors.min[axis] = 0;
    anchors.max[axis] = 1;
  }
  return anchors;
}

float RectTransform::WantedWidth() const {
  if (_size.rules[0] == Rule::Fixed) return std::max(0.f, _size.lengths.x);
  const IContentSize* content = Beside().content;
  return content ? content->NaturalWidth() : 0;
}

// Takes the width because wrapped content grows taller as it gets narrower, so the width must be
// settled first.
float RectTransform::WantedHeight(float width) const {
  if (_size.rules[1] == Rule::Fixed) return std::max(0.f, _size.lengths.y);
  const IContentSize* content = Beside().content;
  return content ? content->NaturalHeight(width) : 0;
}

Layout* RectTransform::ActiveLayout() const {
  Layout* layout = Beside().layout;
  // Beside caches the layout whether or not it is enabled, so that is asked each time.
  return layout && layout->IsEnabled() ? layout : nullptr;
}

// Recurses to the root and places each rectangle on the way back down, since each needs its
// parent's finished _rect. Below a settled parent, an object without a rectangle is given one.
RectTransform* RectTransform::Settle(GameObject& object) {
  RectTransform* parent = object.Parent() ? Settle(*object.Parent()) : nullptr;
  if (!parent) {
    RectTransform* top = object.Get<Canvas>() ? &Of(object) : Find(object);
    if (top) top->PlaceAtTop();
    return top;
  }
  RectTransform& rect = Of(object);
  if (Layout* layout = parent->ActiveLayout(); layout && rect.FollowsLayout()) {
    // Arranges all of the parent's children, as one child's place in a layout can depend on its
    // siblings.
    layout->Arrange(parent->_rect);
  } else {
    rect.PlaceByAnchors(parent->_rect);
  }
  return &rect;
}

void RectTransform::RebuildLayout() { Settle(Owner())->LayOutChildren(); }

void RectTransform::LayOutChildren() {
  Layout* layout = ActiveLayout();
  // Has to come before the loop, which hands each child's _rect on to its own children.
  if (layout) layout->Arrange(_rect);
  for (GameObject* child : Owner().Children()) {
    if (!child->IsActiveSelf() || child->IsBeingDestroyed()) continue;
    RectTransform& rect = Of(*child);
    if (!layout || rect._ignoreLayout) rect.PlaceByAnchors(_rect);
    if (!child->Children().empty()) rect.LayOutChildren();
  }
}

void RectTransform::PlaceAtTop() {
  const Canvas* canvas = Beside().canvas;
  if (!canvas) {
    // A template has no canvas yet, so it measures itself against the design.
    const Vec2 design = CanvasScaler::kDesignSize;
    return PlaceByAnchors({-design.x / 2, -design.y / 2, design.x, design.y});
  }
  // At a scale of 2, a 1200 by 800 display gives a 600 by 400 rectangle about zero, with its
  // origin at (600, 400).
  const float scale = canvas->ScaleFactor();
  const Vec2 size = Display::Size() / scale;
  _rect = {-size.x / 2, -size.y / 2, size.x, size.y};
  Owner().SetOrigin(Display::Size() / 2.f);
  if (Owner().LocalScale() != Vec3(scale)) Owner().SetLocalScale(scale);
}

void RectTransform::PlaceByAnchors(Rect parent) {
  if (const Canvas* canvas = _safeArea ? Owner().GetInParents<Canvas>() : nullptr) {
    parent = canvas->UnsafeEdges().Shrink(parent);
  }
  const Anchors anchors = EffectiveAnchors();
  const Vec2 low = parent.Min() + anchors.min * parent.Size() + _margin.Low();
  const Vec2 high = parent.Min() + anchors.max * parent.Size() - _margin.High();

  // Margins wider than the span would make the size negative.
  Vec2 size = glm::max(high - low, Vec2(0));
  if (!anchors.stretches[0]) size.x = WantedWidth();
  if (!anchors.stretches[1]) size.y = WantedHeight(size.x);

  Vec2 corner = low;
  const Vec2 held = _pivot ? _pivot->point : anchors.min;
  for (int axis = 0; axis < 2; ++axis) {
    if (anchors.stretches[axis]) continue;
    // Blending by the anchor makes the margin push inward from either side. In a parent from 0 to
    // 400 with margins of 20, a width of 100 anchored at 1 has low 420 and high 380, so its right
    // edge lands on 380 and its corner on 280. At 0.5 equal margins cancel out.
    corner[axis] = LerpUnclamped(low[axis], high[axis], anchors.min[axis]) - held[axis] * size[axis];
  }
  PlaceAt(corner, size);
}

void RectTransform::PlaceAt(Vec2 corner, Vec2 size) {
  // Moves the corner's frame to the pivot: corner 280 and width 100 with no pivot set give a _rect
  // from -50 to 50 and an origin at 330.
  const Vec2 pivot = size * (_pivot ? _pivot->point : Vec2(0.5f));
  _rect = {-pivot.x, -pivot.y, size.x, size.y};
  Owner().SetOrigin(corner + pivot);
}

}  // namespace engine
