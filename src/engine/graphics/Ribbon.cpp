/*
 * Builds a band one point behind its input: Add settles the waiting point's corner once the next
 * point gives the direction onward, and End settles the last.
 */
#include "engine/graphics/Ribbon.h"

namespace engine {
namespace {

/// Keeps the mitre of a sharp turn from shooting out.
constexpr float kLongestMitre = 2;

}  // namespace

void Ribbon::Add(const Point& point) {
  if (_waiting) {
    const Vec2 departure = Normalized(point.position - _waiting->position);
    if (departure == Vec2(0)) return;
    const Vec2 middle = Normalized(_arrival + departure);
    // A right-angle turn gives a dot of 0.71 and a mitre of 1.41; a full reversal has no middle,
    // so the arrival serves.
    Cross(middle == Vec2(0) ? _arrival : middle / std::max(Dot(middle, departure), 1 / kLongestMitre));
    // Must follow Cross, which takes a zero arrival for a band's start and draws no quad.
    _arrival = departure;
  }
  _waiting = point;
}

void Ribbon::End() {
  if (_waiting) Cross(_arrival);
  _waiting.reset();
  _arrival = Vec2(0);
}

void Ribbon::Cross(Vec2 direction) {
  const Vec2 side = Vec2(direction.y, -direction.x) * (_waiting->width / 2);
  const Corner left{_toScreen(_waiting->position - side), {0, _waiting->along}, _waiting->color};
  const Corner right{_toScreen(_waiting->position + side), {1, _waiting->along}, _waiting->color};
  if (_arrival != Vec2(0)) _list.AddQuad(_sprite, {_left, _right, right, left}, _finish);
  _left = left;
  _right = right;
}

}  // namespace engine
