#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Haptic.h"
#include "engine/core/Math.h"

namespace engine {

class AudioOutput;
class Network;
class Storage;

/// What the game is shown on, in pixels from the lower left corner.
struct Surface {
  IVec2 size{0};
  /// The part that no notch or rounded corner hides.
  Rect safeArea;
};

struct PlatformEvent {
  enum class Kind {
    TouchDown,
    TouchMove,
    TouchUp,
    /// The system took the touch away: it ends, but presses nothing.
    TouchCancel,
    Back,
    DebugKey,
    Text,
    Backspace,
    Enter,
    FocusLost,
    Hidden,
    Shown,
    Quit,
  };

  Kind kind;
  int finger = 0;
  Vec2 position{0};
  std::string text{};
};

/// How the player's language writes numbers.
struct Culture {
  std::string groupSeparator = ",";
  std::string decimalSeparator = ".";
};

/// Whose store the device has, if any.
enum class DeviceFamily { Other, Android, IPhone };

/// Everything the engine takes from the outside world. No call may block a frame.
class Platform {
 public:
  virtual ~Platform() = default;

  /// A steady clock with any origin.
  virtual double Seconds() = 0;
  /// The device's calendar, which the player may set to anything.
  virtual DateTime LocalTime() = 0;
  virtual Culture CurrentCulture() = 0;
  virtual DeviceFamily Family() { return DeviceFamily::Other; }

  /// Appends what happened since the last call.
  virtual void PollEvents(std::vector<PlatformEvent>& events) = 0;
  /// Turns `Text` events on, with an on-screen keyboard where there is one.
  virtual void SetTextInput(bool isOn) = 0;

  virtual Surface CurrentSurface() = 0;
  /// Makes the GL context current. False when this frame would not be seen, so that drawing is skipped.
  virtual bool BeginDrawing() = 0;
  virtual void Present() = 0;

  /// Null when there is no sound device.
  virtual AudioOutput* Audio() = 0;

  /// Does nothing on a device that cannot vibrate.
  virtual void PlayHaptic(const Haptic& haptic) = 0;

  virtual Storage& UserStorage() = 0;
  virtual Network& Connection() = 0;
  /// Hands a web or mail address to the player's browser or mail program.
  virtual void OpenAddress(const std::string& url) = 0;

  /// A file of the baked content, by its path with ending.
  virtual std::optional<std::string> ReadAsset(std::string_view path) = 0;
  /// The paths of all baked files under a folder, at any depth.
  virtual std::vector<std::string> ListAssets(std::string_view folder) = 0;
};

}  // namespace engine
