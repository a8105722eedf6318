#pragma once

#include <cstdint>

/// The physics layers of the field.
namespace run::layers {

inline constexpr int kPlayer = 6;
/// Whatever can be shot: enemies, obstacles, bosses, the bars of gates.
inline constexpr int kDamageable = 7;
/// What the hero touches and shots pass through: pickables, stat gates, trampolines, hazards.
inline constexpr int kInteractable = 8;
inline constexpr int kTopBottomBounds = 9;
/// Gates that multiply shots.
inline constexpr int kGates = 10;
inline constexpr int kSideBounds = 11;

template <class... Layers>
constexpr std::uint32_t Mask(Layers... layers) {
  return ((1u << layers) | ...);
}

}  // namespace run::layers
