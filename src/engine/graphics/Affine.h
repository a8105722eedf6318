#pragma once

#include "engine/core/Math.h"

namespace engine {

/// Takes the points of a flat drawing to the screen.
struct Affine {
  Vec2 origin{0};
  /// Where one step along the drawing's x and y leads.
  Vec2 right{1, 0};
  Vec2 up{0, 1};

  /// The x-y plane of a pose, seen from the front, as the interface uses it.
  static Affine Of(const Pose& pose) {
    return {Vec2(pose.position), Vec2(pose.rotation * Vec3(pose.scale.x, 0, 0)),
            Vec2(pose.rotation * Vec3(0, pose.scale.y, 0))};
  }

  Vec2 Step(Vec2 step) const { return {right.x * step.x + up.x * step.y, right.y * step.x + up.y * step.y}; }
  Vec2 operator()(Vec2 point) const { return origin + Step(point); }
  Affine operator*(const Affine& inner) const { return {(*this)(inner.origin), Step(inner.right), Step(inner.up)}; }
};

}  // namespace engine
