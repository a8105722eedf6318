#include "foundation/helpers/BetterTimer.h"

namespace foundation {
namespace {

/// A running mean of the frame time, kept from the first time that it is asked for.
struct FrameSmoother final : System {
  void OnFrameEnd() override { seconds = Lerp(seconds, Time::Delta(), 0.2f); }

  float seconds = Time::Delta();
};

}  // namespace

float BetterTimer::SmoothDeltaTimeUnscaled() { return Runtime::Slot<FrameSmoother>().seconds; }

}  // namespace foundation
