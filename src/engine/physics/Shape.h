#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace engine {

/// A circle or a turned box on the field, where (x, y) stands for the world's (x, z).
struct Shape {
  static Shape Circle(Vec3 center, float radius);
  static Shape Box(Vec3 center, Vec3 halfSize, Quat rotation);

  /// Half the size of the upright rectangle around it.
  Vec2 Reach() const;

  Vec2 center{0};
  /// A circle's radius is in both.
  Vec2 halfSize{0};
  /// The box's own x axis.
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
