#pragma once

namespace engine {

/// Something for the player's hand to feel.
struct Haptic {
  enum class Preset {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    SoftImpact,
    RigidImpact,
    /// The device's plain vibration.
    Vibrate,
    /// As the fields below say; no other preset reads them.
    Constant,
  };

  Preset preset;
  /// Both from 0 to 1.
  float amplitude = 0;
  float frequency = 0;
  float seconds = 0;

  bool operator==(const Haptic&) const = default;
};

}  // namespace engine
