/*
 * Answers casts and overlap tests against the colliders in the index. The public methods come down
 * to a flat shape passed to Cast or Overlap, which ask the index for the entries near its path and
 * let Sweep decide on each. The index's list lasts only until its next query, so both finish
 * reading it before they return.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Runtime.h"
#include "engine/physics/ColliderIndex.h"

namespace engine {
namespace {

/// Stands in for an endless cast, which would turn its bounds into NaN.
constexpr float kFarthest = 1e6f;

int Cast(const Shape& shape, float height, Vec3 direction, float distance, LayerMask mask, std::span<CastHit> hits) {
  const Vec2 along = Normalized(Vec2(direction.x, direction.z));
  // A distance of zero or less, or NaN, becomes 0, which leaves a test at the starting place.
  distance = distance > 0 && along != Vec2(0) ? std::min(distance, kFarthest) : 0;
  const Vec2 end = shape.center + along * distance;
  const Vec2 low = glm::min(shape.center, end) - shape.Reach();
  const Vec2 high = glm::max(shape.center, end) + shape.Reach();

  std::size_t count = 0;
  for (const ColliderIndex::Entry* entry : Runtime::Slot<ColliderIndex>().Near(low, high, mask)) {
    const auto contact = Sweep(shape, along, distance, entry->shape);
    if (!contact) continue;
    std::size_t place = count;
    // Insertion from the back keeps the hits sorted, and equal distances stay in index order. In a
    // full buffer of two holding 1 and 4, a contact at 3 overwrites the 4.
    for (; place > 0 && hits[place - 1].distance > contact->distance; --place) {
      if (place < hits.size()) hits[place] = hits[place - 1];
    }
    // The buffer is full of hits that are no farther, or has no room at all.
    if (place == hits.size()) continue;
    hits[place] = {entry->collider, contact->distance, Vec3(contact->point.x, height, contact->point.y),
                   Vec3(contact->normal.x, 0, contact->normal.y)};
    count = std::min(count + 1, hits.size());
  }
  return static_cast<int>(count);
}

int Overlap(const Shape& shape, LayerMask mask, std::span<Collider*> found) {
  std::size_t count = 0;
  const Vec2 reach = shape.Reach();
  for (const auto* entry : Runtime::Slot<ColliderIndex>().Near(shape.center - reach, shape.center + reach, mask)) {
    // A sweep of no length succeeds just where the shapes touch or overlap. Once the buffer is
    // full, the rest skip it.
    if (count < found.size() && Sweep(shape, Vec2(0), 0, entry->shape)) found[count++] = entry->collider;
  }
  return static_cast<int>(count);
}

}  // namespace

int Physics::Raycast(Vec3 origin, Vec3 direction, float distance, LayerMask mask, std::span<CastHit> hits) {
  return SphereCast(origin, 0, direction, distance, mask, hits);
}

int Physics::SphereCast(Vec3 origin, float radius, Vec3 direction, float distance, LayerMask mask,
                        std::span<CastHit> hits) {
  return Cast(Shape::Circle(origin, radius), origin.y, direction, distance, mask, hits);
}

int Physics::BoxCast(Vec3 center, Vec3 halfSize, Quat rotation, Vec3 direction, float distance, LayerMask mask,
                     std::span<CastHit> hits) {
  return Cast(Shape::Box(center, halfSize, rotation), center.y, direction, distance, mask, hits);
}

int Physics::OverlapSphere(Vec3 center, float radius, LayerMask mask, std::span<Collider*> found) {
  return Overlap(Shape::Circle(center, radius), mask, found);
}

int Physics::OverlapBox(Vec3 center, Vec3 halfSize, Quat rotation, LayerMask mask, std::span<Collider*> found) {
  return Overlap(Shape::Box(center, halfSize, rotation), mask, found);
}

}  // namespace engine
