#pragma once

#include "run/Run.h"

namespace run {

/// The one finger that plays the run. It reports while the clock is paused too.
class IInputDetector {
 public:
  virtual ~IInputDetector() = default;
  virtual Signal<>& InputStarted() = 0;
  /// Sideways movement in screen pixels; `Display::Width()` turns it into a share of the screen.
  virtual Signal<float>& OnDelta() = 0;
  virtual Signal<>& InputEnded() = 0;
  virtual bool IsThereInput() const = 0;
};

}  // namespace run
