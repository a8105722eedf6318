#pragma once

#include <optional>

#include "engine/graphics/DrawList.h"

namespace engine {

/// Draws a band through points that are given one by one, with mitred corners.
class Ribbon {
 public:
  struct Point {
    Vec2 position;
    float width;
    Color color;
    /// Where it lies on the sprite, from the bottom at 0 to the top at 1.
    float along;
  };

  /// A null sprite draws plain white.
  Ribbon(DrawList& list, const Affine& toScreen, const Sprite* sprite, Finish finish)
      : _list(list), _toScreen(toScreen), _sprite(sprite ? *sprite : Sprite::White()), _finish(finish) {}

  void Add(const Point& point);
  /// Draws the last stretch. The next point starts a new band.
  void End();

 private:
  /// Lays the band's cross line at the waiting point, and fills the stretch that leads to it.
  void Cross(Vec2 direction);

  DrawList& _list;
  Affine _toScreen;
  const Sprite& _sprite;
  Finish _finish;
  /// The latest point, whose corner depends on the next.
  std::optional<Point> _waiting;
  /// The direction in which it is reached; zero at the start.
  Vec2 _arrival{0};
  Corner _left, _right;
};

}  // namespace engine
