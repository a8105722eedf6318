#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace engine {

/// A circle or a turned box on the field, where (x, y) stands for the world's (x, z).
struct Shape {
  static Shape Circle(Vec3 center, float radius) { return {{center.x, center.z}, Vec2(std::abs(radius))}; }
  static Shape Box(Vec3 center, Vec3 halfSize, Quat rotation) {
    const Quat& q = rotation;
    Vec2 axis(1 - 2 * (q.y * q.y + q.z * q.z), 2 * (q.x * q.z - q.w * q.y));
    // Only a box that leans needs its axis brought back to unit length.
    if (q.x != 0 || q.z != 0) axis = Length(axis) > 1e-4f ? Normalized(axis) : Vec2(1, 0);
    return {{center.x, center.z}, {std::abs(halfSize.x), std::abs(halfSize.z)}, axis, true};
  }

  /// Half the size of the upright rectangle around it.
  Vec2 Reach() const {
    // Also right for a circle, whose axis is x.
    const float along = std::abs(axis.x);
    const float across = std::abs(axis.y);
    return {along * halfSize.x + across * halfSize.y, across * halfSize.x + along * halfSize.y};
  }

  Vec2 center{0};
  /// A circle's radius is in both.
  Vec2 halfSize{0};
  /// The box's own x axis; a circle's is x.
  Vec2 axis{1, 0};
  bool isBox = false;
};

struct Contact {
  float distance;
  Vec2 point;
  /// Out of the shape that was hit.
  Vec2 normal;
};

/// Where `moving` first touches `still` on its way along a unit `direction`; at distance 0 if they overlap already.
std::optional<Contact> Sweep(const Shape& moving, Vec2 direction, float distance, const Shape& still);

}  // namespace engine
