#pragma once

#include <string>

#include "foundation/Foundation.h"

namespace foundation {

/// The player's switches, all on until turned off. Writing one of the three for sound applies it at once.
class SettingsManager {
 public:
  static constexpr const char* KEY_SETTINGS_SOUND = "Settings::Sound";
  static constexpr const char* KEY_SETTINGS_SOUND_BACKGROUND = "Settings::Sound_Background";
  static constexpr const char* KEY_SETTINGS_SOUND_SFX = "Settings::Sound_SFX";
  static constexpr const char* KEY_SETTINGS_HAPTICS = "Settings::Haptics";
  static constexpr const char* KEY_USERID = "UserId";

  static bool Sound();
  static void SetSound(bool isOn);
  static bool Sound_Background();
  static void SetSound_Background(bool isOn);
  static bool Sound_SFX();
  static void SetSound_SFX(bool isOn);
  static bool Haptics();
  static void SetHaptics(bool isOn);
  static std::string UserId();
  static void SetUserId(const std::string& id);
};

}  // namespace foundation
