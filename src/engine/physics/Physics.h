#pragma once

#include <cstdint>
#include <span>

#include "engine/physics/Collider.h"

namespace engine {

/// A set of object layers, one bit for each.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};
constexpr LayerMask LayerBit(int layer) { return LayerMask{1} << (layer & 31); }

struct CastHit {
  /// Good until the end of the frame.
  Collider* collider = nullptr;
  /// How far the cast shape travelled; 0 if it started inside.
  float distance = 0;
  /// On the collider, at the height of the cast's origin.
  Vec3 point{0};
  /// Out of the collider.
  Vec3 normal{0};
};

/// Queries over the active colliders as they stand now. Height is ignored. Each fills the caller's buffer as far as it
/// goes and returns the count: casts with the nearest hits, nearest first; overlaps in a repeatable order.
class Physics {
 public:
  static int Raycast(Vec3 origin, Vec3 direction, float distance, LayerMask mask, std::span<CastHit> hits);
  static int SphereCast(Vec3 origin, float radius, Vec3 direction, float distance, LayerMask mask,
                        std::span<CastHit> hits);
  static int BoxCast(Vec3 center, Vec3 halfSize, Quat rotation, Vec3 direction, float distance, LayerMask mask,
                     std::span<CastHit> hits);

  static int OverlapSphere(Vec3 center, float radius, LayerMask mask, std::span<Collider*> found);
  static int OverlapBox(Vec3 center, Vec3 halfSize, Quat rotation, LayerMask mask, std::span<Collider*> found);
};

}  // namespace engine
