/*
 * Finds where one flat shape, moving in a straight line, first touches another. Sweep reduces each
 * pair to a ray: one shape shrinks to its centre and the other grows by its size. The helpers
 * return a distance and a normal, to which Sweep adds the contact point. A direction must have
 * unit length or be zero, since the circle's formula leaves out its length.
 */
#include "engine/physics/Shape.h"

namespace engine {
namespace {

struct Entry {
  float distance;
  Vec2 normal;
};

Vec2 Across(Vec2 axis) { return {-axis.y, axis.x}; }
// The axis must have unit length, or OutOfBox would not undo this.
Vec2 IntoBox(const Shape& box, Vec2 v) { return {Dot(v, box.axis), Dot(v, Across(box.axis))}; }
Vec2 OutOfBox(const Shape& box, Vec2 v) { return box.axis * v.x + Across(box.axis) * v.y; }

Vec2 NearestInBox(const Shape& box, Vec2 point) {
  return box.center + OutOfBox(box, glm::clamp(IntoBox(box, point - box.center), -box.halfSize, box.halfSize));
}

/// A ray against a circle around the origin.
std::optional<Entry> EnterCircle(Vec2 from, Vec2 direction, float distance, float radius) {
  const float gap = SquaredLength(from) - radius * radius;
  // At the very centre no way out is nearest, so the normal points back along the ray.
  if (gap <= 0) return Entry{0, from == Vec2(0) ? -direction : Normalized(from)};
  const float approach = -Dot(from, direction);
  // From (-5, 0) along (1, 0) with radius 1, the gap is 24, the approach 5 and the depth 1, so the
  // ray travels 4.
  const float depth = approach * approach - gap;
  if (approach <= 0 || depth < 0) return std::nullopt;
  const float travel = approach - std::sqrt(depth);
  if (travel > distance) return std::nullopt;
  return Entry{travel, Normalized(from + direction * travel)};
}

/// Narrows the stretch of a ray that lies within each of several bands around the origin.
class Bands {
 public:
  Bands(Vec2 from, Vec2 direction, float distance) : _from(from), _direction(direction), _leave(distance) {}

  void Add(Vec2 axis, float halfWidth) {
    const float offset = Dot(_from, axis);
    const float speed = Dot(_direction, axis);
    const float gap = std::abs(offset) - halfWidth;
    const Vec2 outward = offset < 0 ? -axis : axis;
    // Outside the band and not moving towards it, the ray never enters. Later bands can only lower
    // the -1, so Result finds nothing.
    if (gap > 0 && offset * speed >= 0) {
      _leave = -1;
      return;
    }
    // A gap that is negative is a depth, and the shallowest of those gives the way out.
    const float enter = gap > 0 ? gap / std::abs(speed) : gap;
    // Equal values keep the axis that was added first.
    if (enter > _entry.distance) _entry = {enter, outward};
    // With half width 2, offset -5 and speed 1, the ray enters at 3 and leaves at 7. Without speed
    // it stays inside, and dividing would fail.
    if (speed != 0) _leave = std::min(_leave, (std::copysign(halfWidth, speed) - offset) / speed);
  }

  std::optional<Entry> Result() const {
    // A start within all bands has a negative entry, which counts as distance 0.
    const float enter = std::max(_entry.distance, 0.f);
    return enter <= _leave ? std::optional(Entry{enter, _entry.normal}) : std::nullopt;
  }

 private:
  Vec2 _from;
  Vec2 _direction;
  float _leave;
  Entry _entry{-INFINITY, Vec2(0)};
};

/// A circle against a box is a ray against that box grown by the radius, with round corners.
std::optional<Entry> CircleEntersBox(const Shape& circle, Vec2 direction, float distance, const Shape& box) {
  const float radius = circle.halfSize.x;
  const Vec2 from = IntoBox(box, circle.center - box.center);
  const Vec2 along = IntoBox(box, direction);
  Bands bands(from, along, distance);
  bands.Add({1, 0}, box.halfSize.x + radius);
  bands.Add({0, 1}, box.halfSize.y + radius);
  auto entry = bands.Result();
  if (!entry) return entry;
  const Vec2 at = from + along * entry->distance;
  if (radius > 0 && std::abs(at.x) > box.halfSize.x && std::abs(at.y) > box.halfSize.y) {
    // The signs pick the corner, which becomes the origin: with half size (2, 1), a point at (2.3,
    // -1.2) belongs to the corner (2, -1).
    entry = EnterCircle(from - box.halfSize * glm::sign(at), along, distance, radius);
    // A circle that starts beside a corner may still go on to meet a side.
    for (const Vec2 grown : {Vec2(radius, 0), Vec2(0, radius)}) {
      // The ray ends at the corner's hit, if there is one, so that only a side met no later
      // replaces it.
      Bands side(from, along, entry ? entry->distance : distance);
      side.Add({1, 0}, box.halfSize.x + grown.x);
      side.Add({0, 1}, box.halfSize.y + grown.y);
      if (const auto sooner = side.Result()) entry = sooner;
    }
  }
  if (entry) entry->normal = OutOfBox(box, entry->normal);
  return entry;
}

std::optional<Entry> BoxEntersBox(const Shape& moving, Vec2 direction, float distance, const Shape& still) {
  Bands bands(moving.center - still.center, direction, distance);
  // Two boxes are apart exactly when a gap shows along one of their four side directions, so the
  // ray must be within all four bands at once.
  for (const Vec2 axis : {still.axis, Across(still.axis), moving.axis, Across(moving.axis)}) {
    bands.Add(axis, Dot(glm::abs(IntoBox(moving, axis)), moving.halfSize) +
                        Dot(glm::abs(IntoBox(still, axis)), still.halfSize));
  }
  return bands.Result();
}

}  // namespace

std::optional<Contact> Sweep(const Shape& moving, Vec2 direction, float distance, const Shape& still) {
  std::optional<Entry> entry;
  if (still.isBox) {
    entry = moving.isBox ? BoxEntersBox(moving, direction, distance, still)
                         : CircleEntersBox(moving, direction, distance, still);
  } else if (moving.isBox) {
    // A box moving towards a circle is the same as the circle moving the opposite way towards a
    // resting box. The normal then points out of the box, so it is turned round.
    entry = CircleEntersBox(still, -direction, distance, moving);
    if (entry) entry->normal = -entry->normal;
  } else {
    entry = EnterCircle(moving.center - still.center, direction, distance, moving.halfSize.x + still.halfSize.x);
  }
  if (!entry) return std::nullopt;
  // If the moving centre lies inside the box, the clamp leaves it unchanged and it is the point
  // itself.
  const Vec2 point = still.isBox ? NearestInBox(still, moving.center + direction * entry->distance)
                                 : still.center + entry->normal * still.halfSize.x;
  return Contact{entry->distance, point, entry->normal};
}

}  // namespace engine
