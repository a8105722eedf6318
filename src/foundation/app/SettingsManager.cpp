/*
 * Keeps the player's switches and id in the preferences. A switch is stored as a number, and a
 * missing one reads as on. The sound switches also make the audio manager read the settings again,
 * while the one for haptics is only stored.
 */
#include "foundation/app/SettingsManager.h"

#include "engine/store/Preferences.h"
#include "foundation/app/AudioManager.h"
#include "foundation/prefs/BetterPrefs.h"

namespace foundation {
namespace {

/// Asked for every sound that plays, so the key is not copied into a string.
bool IsOn(const char* key) { return Preferences::GetInt(key, 1) == 1; }
// Writes the 1 that `IsOn` compares with, or 0; it would read other numbers as off as well.
void Switch(const char* key, bool isOn) { BetterPrefs::SetInt(key, isOn ? 1 : 0); }

// Stores first, because the refresh takes its levels from the stored settings.
void SwitchSound(const char* key, bool isOn) {
  Switch(key, isOn);
  AudioManager::RefreshSettings();
}

}  // namespace

bool SettingsManager::Sound() { return IsOn(KEY_SETTINGS_SOUND); }
void SettingsManager::SetSound(bool isOn) { SwitchSound(KEY_SETTINGS_SOUND, isOn); }
bool SettingsManager::Sound_Background() { return IsOn(KEY_SETTINGS_SOUND_BACKGROUND); }
void SettingsManager::SetSound_Background(bool isOn) { SwitchSound(KEY_SETTINGS_SOUND_BACKGROUND, isOn); }
bool SettingsManager::Sound_SFX() { return IsOn(KEY_SETTINGS_SOUND_SFX); }
void SettingsManager::SetSound_SFX(bool isOn) { SwitchSound(KEY_SETTINGS_SOUND_SFX, isOn); }
bool SettingsManager::Haptics() { return IsOn(KEY_SETTINGS_HAPTICS); }
// Needs no refresh, since `HapticsManager` asks for the setting each time it plays.
void SettingsManager::SetHaptics(bool isOn) { Switch(KEY_SETTINGS_HAPTICS, isOn); }
std::string SettingsManager::UserId() { return BetterPrefs::GetString(KEY_USERID); }
void SettingsManager::SetUserId(const std::string& id) { BetterPrefs::SetString(KEY_USERID, id); }

}  // namespace foundation
