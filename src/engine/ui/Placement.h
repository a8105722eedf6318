#pragma once

#include "engine/core/Math.h"

namespace engine {

class Json;
class Loader;

/// A point of a box, in shares from its lower left corner. Content writes `[x, y]` or a name: "center", "top",
/// "bottom", "left", "right", "top-left" and the other corners.
struct Alignment {
  Vec2 point{0.5f};

  void Load(const Json& json, const Loader& loader);
};

/// The part of its parent that a rectangle holds on to: a point, or along either axis a span. Content writes an
/// `Alignment`, "fill", an edge or "center" with "-stretch", or `[minX, minY, maxX, maxY]`.
struct Anchors {
  Vec2 min{0.5f};
  Vec2 max{0.5f};
  /// A span stays one when it shrinks to nothing, as the fill of an empty bar does.
  bool stretches[2] = {false, false};

  static Anchors Between(Vec2 min, Vec2 max) { return {min, max, {min.x != max.x, min.y != max.y}}; }
  void Load(const Json& json, const Loader& loader);
};

/// Space along the four edges. Content writes one number, `[sides, topAndBottom]` or `[left, top, right, bottom]`.
struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;

  Vec2 Low() const { return {left, bottom}; }
  Vec2 High() const { return {right, top}; }
  Vec2 Total() const { return Low() + High(); }
  Rect Shrink(Rect rect) const;
  void Load(const Json& json, const Loader& loader);
};

/// A width and a height. Content writes each as a number, "fit" (what the content needs) or "fill" (what the parent
/// has), or one value for both.
struct Extent {
  enum class Rule { Unset, Fixed, Fit, Fill };

  Rule rules[2] = {Rule::Unset, Rule::Unset};
  Vec2 lengths{0};

  void Load(const Json& json, const Loader& loader);
};

/// The part that two rectangles share; without area if there is none.
Rect Intersection(Rect a, Rect b);

}  // namespace engine
