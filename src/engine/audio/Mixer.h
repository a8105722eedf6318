#pragma once

#include <string_view>

namespace engine {

/// One named level of the mixer. Content names it as it stands in `data/Mixer`.
class MixerGroup {
 public:
  /// Null if the mixer has no such level.
  static const MixerGroup* Find(std::string_view name);

  /// The factor by which it and the groups above it scale a sound; exactly 0 if any of them is off.
  float Gain() const;

 private:
  friend class Mixer;
  float _decibels = 0;
  const MixerGroup* _parent = nullptr;
};

/// The runtime's named levels, in decibels. They start as `data/Mixer` has them, and a change reaches the sounds that
/// are already playing. An unknown name throws.
class Mixer {
 public:
  /// This level, or any below it, is silence.
  static constexpr float kOff = -80;

  static float Level(std::string_view name);
  static void SetLevel(std::string_view name, float decibels);

 private:
  friend class MixerGroup;
  struct Groups;
};

}  // namespace engine
