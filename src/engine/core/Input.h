#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Runtime.h"

namespace engine {

struct PlatformEvent;

/// One finger in one frame, in screen points. A quick tap can begin and end in the same frame.
struct Touch {
  int finger = 0;
  Vec2 start{0};
  Vec2 position{0};
  /// The movement since the last frame.
  Vec2 delta{0};
  bool began = false;
  bool ended = false;
  /// Ended by the system and not by the player.
  bool cancelled = false;
};

/// What the player did in this frame.
class Input {
 public:
  /// The fingers on the screen, and those lifted in this frame, oldest first.
  static std::span<const Touch> Touches() { return Self()._touches; }
  /// The finger that came down on an empty screen. Those that join it never take its place.
  static const Touch* PrimaryTouch();
  /// Where the primary finger is, or last was.
  static Vec2 PointerPosition() { return Self()._pointer; }

  static bool WasBackPressed() { return Self()._keys.back; }
  static bool WasDebugKeyPressed() { return Self()._keys.debug; }
  static bool WasEnterPressed() { return Self()._keys.enter; }
  /// What was typed, as UTF-8, with '\b' for each backspace.
  static const std::string& TypedText() { return Self()._typed; }

 private:
  friend class Runtime;

  static Input& Self() { return Runtime::Slot<Input>(); }
  void Read(std::span<const PlatformEvent> events);
  void ReadTouch(const PlatformEvent& event);

  std::vector<Touch> _touches;
  /// The primary finger, when there is one, is the oldest.
  bool _hasPrimary = false;
  /// The screen was cleared and touched again within one frame; that finger becomes primary in the next.
  bool _isPrimaryWaiting = false;
  Vec2 _pointer{0};
  std::string _typed;
  struct {
    bool back = false, debug = false, enter = false;
  } _keys;
};

}  // namespace engine
