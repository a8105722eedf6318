#pragma once

#include "engine/core/Haptic.h"
#include "foundation/Foundation.h"

namespace foundation {

/// Vibration, as the player's setting allows. Without the component nothing plays.
class HapticsManager final : public Component {
 public:
  static void Selection();
  static void Success();
  static void Warning();
  static void Failure();
  static void Constant(float amplitude, float frequency, float duration);

  /// Of these, at most one plays in any twentieth of a second.
  static void LightImpact();
  static void MediumImpact();
  static void HeavyImpact();
  static void SoftImpact();
  static void RigidImpact();
  static void Vibrate();

 private:
  static constexpr float RATE = 0.05f;

  void OnCreate() override;
  void OnFrame() override;
  static void PlayLimited(const Haptic& haptic);

  float _t = 0;

  REFLECT(HapticsManager, Component)
};

}  // namespace foundation
