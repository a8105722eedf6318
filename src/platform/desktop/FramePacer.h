#pragma once

namespace platform {

/// Spaces frames evenly. Each is due one period after the last was due, so that oversleeping does not add up, and time
/// lost to a long frame is let go instead of being made up in a burst.
class FramePacer {
 public:
  /// How long to sleep after a frame that ended at `now`. A cap or refresh rate of 0 stands for none or unknown.
  double SecondsToWait(double now, int cap, int refreshRate);

 private:
  double _due = 0;
};

}  // namespace platform
