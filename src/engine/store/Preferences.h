#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Signal.h"

namespace engine {

/// The save: a flat map from keys to integers, floats and texts. A key holds one value; read as another kind it gives
/// the fallback. Changes are stored between frames only, so all that one frame changes is kept or lost together:
/// within a second, and at once when the game is suspended.
class Preferences {
 public:
  /// Reads the save now rather than at its first use, so that a save which is there but cannot be read stops the game
  /// with a `std::runtime_error` before anything is played over it.
  static void Load();

  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = {});

  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  /// Raised by `DeleteAll`, for whoever keeps a copy of stored values.
  static Signal<>& Erased();
  /// Raised with the reason when the save cannot be written, for the player to be told for `kUnsavedNoticeSeconds`:
  /// at the first failure, then for a later change that is not stored either and that failed after the notice had
  /// gone, or for a reason other than the one told, at most once in ten seconds, and else once a minute while the
  /// failure lasts. The game goes on and keeps trying. Every platform tells it through this, so one rule holds for all.
  static Signal<const std::string&>& Unsaved();
  static constexpr double kUnsavedNoticeSeconds = 8;

  /// The text under the key in the last good copy of the save, as it was when the game started.
  static std::optional<std::string> GetLastGoodString(std::string_view key);
  /// For a value that turned out to be damaged: the save as it was loaded is copied aside as a damaged file is, once
  /// a launch, and the last good copy is left as it is until a launch reads the save back whole, so that it never
  /// mirrors a save that lost something.
  static void KeepDamaged();

  /// Stores the changes at the end of this frame instead of within the second.
  static void Save();
};

}  // namespace engine
