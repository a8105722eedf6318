#pragma once

#include <span>
#include <string>

#include "engine/physics/Physics.h"
#include "run/core/Damage.h"
#include "run/core/Layers.h"

namespace run {

/// What counts as a target and how a volley is laid out, so that every weapon, shot and hazard agrees.
class TargetingHelper {
 public:
  using TargetIds = RecycledVector<std::string>;

  static constexpr int ENEMIES_LAYER_INDEX = layers::kDamageable;
  static constexpr int MAP_BOUNDS_TOP_BOTTOM_LAYER_INDEX = layers::kTopBottomBounds;
  static constexpr int GATES_LAYER_INDEX = layers::kGates;
  static constexpr int MAP_BOUNDS_SIDES_LAYER_INDEX = layers::kSideBounds;
  /// Whatever has passed the hero is left alone.
  static constexpr float TARGET_MIN_Z = -2.1f;

  static constexpr LayerMask DamageableLayerMaskValue() { return LayerBit(ENEMIES_LAYER_INDEX); }
  static constexpr LayerMask GatesLayerMaskValue() { return LayerBit(GATES_LAYER_INDEX); }
  static constexpr LayerMask DamageableAndGatesMaskValue() {
    return DamageableLayerMaskValue() | GatesLayerMaskValue();
  }
  static constexpr LayerMask MapBoundsSidesLayerMaskValue() { return LayerBit(MAP_BOUNDS_SIDES_LAYER_INDEX); }
  static constexpr LayerMask MapBoundsTopBottomLayerMaskValue() { return LayerBit(MAP_BOUNDS_TOP_BOTTOM_LAYER_INDEX); }
  static constexpr LayerMask MapBoundsLayerMaskValue() {
    return MapBoundsSidesLayerMaskValue() | MapBoundsTopBottomLayerMaskValue();
  }
  static constexpr LayerMask DamageableAndMapBoundsMaskValue() {
    return DamageableLayerMaskValue() | MapBoundsLayerMaskValue();
  }

  /// `targetInRange` is the collider's damageable, also when the answer is no.
  static bool IsValidTarget(const Collider* targetCollider, IDamageable*& targetInRange,
                            const TargetIds* excludedTargets = nullptr);
  /// The size of `hits` limits how many colliders are looked at.
  static IDamageable* GetClosestTarget(Vec3 position, float range, std::span<Collider*> hits,
                                       const TargetIds* excludedTargets = nullptr);
  static IDamageable* GetRandomTarget(Vec3 position, float range, std::span<Collider*> hits,
                                      const TargetIds* excludedTargets = nullptr);
  /// Whether a circle overlaps anything on these layers.
  static bool Touches(Vec3 position, float radius, LayerMask mask);

  /// Side by side along x, centred on `originalPosition`.
  static Vec3 CalcMultipleProjectileStartPosition(int index, int total, float xDistance, Vec3 originalPosition,
                                                  Vec2 maxRandomOffset);
  static Vec3 CalcMultipleProjectileDirection(float angleStep, float halfSpread, int index, Vec3 originalDirection);
};

}  // namespace run
