#pragma once

#include "engine/core/Math.h"
#include "engine/core/Runtime.h"

namespace engine {

struct Surface;

/// The part of the window that shows the game: all of it up to a shape of 3:4, and beyond that a column between side
/// bars. Screen points everywhere are pixels from this part's lower left corner.
class Display {
 public:
  static Vec2 Size() { return Self()._viewport.Size(); }
  static float Width() { return Size().x; }
  static float Height() { return Size().y; }
  static Rect SafeArea() { return Self()._safeArea; }
  /// Where that part lies in the window.
  static Rect Viewport() { return Self()._viewport; }

 private:
  friend class Runtime;

  static Display& Self() { return Runtime::Slot<Display>(); }
  void Fit(const Surface& surface);

  Rect _viewport{0, 0, 1, 1};
  Rect _safeArea{0, 0, 1, 1};
};

}  // namespace engine
