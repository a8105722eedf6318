#pragma once

#include "foundation/Foundation.h"

namespace foundation {

/// The primary finger, or the mouse, as a button.
class ClickInput {
 public:
  static Vec2 GetClickPosition();
  static bool IsOverUI();
  static bool IsOverUI(Vec2 position);
  static bool IsDown();
  static bool IsUp();
  static bool IsHolding();
};

}  // namespace foundation
