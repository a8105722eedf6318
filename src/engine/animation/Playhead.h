#pragma once

#include "engine/core/Math.h"

namespace engine {

/// Where an animation that may loop stands after some time.
struct Playhead {
  /// A negative number of loops is for ever; with `yoyo`, every second loop runs backwards.
  Playhead(double elapsed, float duration, int loops, bool yoyo) {
    const double played = duration > 0 ? std::max(elapsed, 0.0) / duration : 0;
    isDone = elapsed >= 0 && (duration <= 0 || (loops >= 0 && played >= loops));
    const int loop = isDone ? std::max(loops, 1) - 1 : FloorToInt(played);
    progress = isDone ? 1 : static_cast<float>(played - loop);
    if (yoyo && loop % 2 == 1) progress = 1 - progress;
  }

  float progress;
  bool isDone;
};

}  // namespace engine
