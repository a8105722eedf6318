#include "platform/desktop/FramePacer.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr int kUsualRefreshRate = 60;
/// Keeping in step with the monitor is worth this much of the cap, and no more.
constexpr double kLeastShareOfCap = 0.8;
/// Refresh rates are rounded, so we run a little ahead and let the buffer swap set the beat.
constexpr double kLead = 0.99;

double Period(int cap, int refreshRate) {
  if (refreshRate <= 0) return 1.0 / (cap > 0 ? cap : kUsualRefreshRate);
  const double refreshesPerFrame = cap > 0 ? std::ceil(refreshRate * kLead / cap) : 1;
  const double rate = refreshRate / refreshesPerFrame;
  if (refreshesPerFrame == 1) return kLead / rate;
  return 1 / (rate >= cap * kLeastShareOfCap ? rate : cap);
}

}  // namespace

double FramePacer::SecondsToWait(double now, int cap, int refreshRate) {
  _due = std::max(_due + Period(cap, refreshRate), now);
  return _due - now;
}

}  // namespace platform
