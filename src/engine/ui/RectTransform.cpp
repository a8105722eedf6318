/*
 * Records what is asked of an interface rectangle and answers where it lies. SetSize,
 * StretchBetween and PinAt only store rules, which the next layout turns into _rect. LocalRect,
 * ScreenRect and ScreenToLocal call Settle first and so see current places, while
 * LaidOutScreenRect and IsTouchedAt read _rect as the last layout left it.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/Register.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Pointer.h"

namespace engine {

REGISTER(RectTransform)

RectTransform* RectTransform::Find(const GameObject& object) {
  // Asked of every object in every frame, where a `dynamic_cast` for each component would be most of the cost.
  for (const auto& owned : object.Components()) {
    Component& component = *owned;
    // The class is final, so an exact type match misses nothing that a cast would find.
    if (&typeid(component) == &typeid(RectTransform)) return static_cast<RectTransform*>(&component);
  }
  return nullptr;
}

RectTransform& RectTransform::Of(GameObject& object) {
  RectTransform* rect = Find(object);
  return rect ? *rect : object.Add<RectTransform>();
}

// Looks only at components added since the last call and keeps the rest in _parts. This relies on
// the list growing at its end, as _componentsSeen is an index into it.
const RectTransform::Parts& RectTransform::Beside() const {
  const auto& components = Owner().Components();
  for (; _componentsSeen < components.size(); ++_componentsSeen) {
    Component* part = components[_componentsSeen].get();
    if (auto* canvas = dynamic_cast<Canvas*>(part)) _parts.canvas = canvas;
    if (auto* group = dynamic_cast<CanvasGroup*>(part)) _parts.group = group;
    // Tested before the layout is recorded: a first layout that is also an IContentSize still
    // becomes the content, and nothing after it can replace it.
    if (auto* content = dynamic_cast<IContentSize*>(part); content && !_parts.layout) _parts.content = content;
    if (auto* layout = dynamic_cast<Layout*>(part)) _parts.layout = layout;
    if (auto* graphic = dynamic_cast<Graphic*>(part)) _parts.graphics.push_back(graphic);
    if (auto* look = dynamic_cast<IBranchLook*>(part)) _parts.looks.emplace_back(part, look);
    if (auto* handler = dynamic_cast<IPointerHandler*>(part)) _parts.pointerHandlers.emplace_back(part, handler);
    if (auto* handler = dynamic_cast<IDragHandler*>(part)) _parts.dragHandlers.emplace_back(part, handler);
  }
  return _parts;
}

Rect RectTransform::LocalRect() const { return Settle(Owner())->_rect; }

void RectTransform::SetSize(Vec2 size) {
  SetWidth(size.x);
  SetHeight(size.y);
}

void RectTransform::SetLength(int axis, float length) {
  _size.rules[axis] = Extent::Rule::Fixed;
  _size.lengths[axis] = length;
}

void RectTransform::StretchBetween(int axis, float min, float max) {
  // Starts from the effective anchors because merely having an anchor changes an Unset size from
  // filling to fitting. The copy keeps the other axis as it was.
  _anchor = EffectiveAnchors();
  _anchor->min[axis] = min;
  _anchor->max[axis] = max;
  _anchor->stretches[axis] = true;
}

void RectTransform::PinAt(int axis, float share) {
  StretchBetween(axis, share, share);
  _anchor->stretches[axis] = false;
}

Rect RectTransform::ScreenRect() const { return Settle(Owner())->LaidOutScreenRect(); }

// The upright box around the turned rectangle. A 100 by 40 one turned by 90 degrees has sides (0,
// 100) and (-40, 0), whose absolute sums give 40 by 100.
Rect RectTransform::LaidOutScreenRect() const {
  const Pose& pose = Owner().WorldPose();
  const Vec2 center = pose.TransformPoint(Vec3(_rect.Center(), 0));
  const Vec2 across = pose.rotation * Vec3(_rect.width * pose.scale.x, 0, 0);
  const Vec2 up = pose.rotation * Vec3(0, _rect.height * pose.scale.y, 0);
  const Vec2 size = glm::abs(across) + glm::abs(up);
  return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
}

void RectTransform::SetScreenPosition(Vec2 point) {
  // The world position becomes an offset from the origin, so the origin has to be current first.
  Settle(Owner());
  Owner().SetPosition(Vec3(point, 0));
}

Vec2 RectTransform::ScreenToLocal(Vec2 point) const {
  Settle(Owner());
  return Owner().WorldPose().InverseTransformPoint(Vec3(point, 0));
}

bool RectTransform::IsTouchedAt(Vec2 screenPoint) const {
  const Pose& pose = Owner().WorldPose();
  // A flattened object has no inverse to bring the point back through.
  if (pose.scale.x == 0 || pose.scale.y == 0) return false;
  // Negative insets grow the area: with a reach of 10, a span of -50 to 50 takes touches from -60
  // to 60.
  const Rect area = Insets{-_reach, -_reach, -_reach, -_reach}.Shrink(_rect);
  return area.Contains(pose.InverseTransformPoint(Vec3(screenPoint, 0)));
}

}  // namespace engine
