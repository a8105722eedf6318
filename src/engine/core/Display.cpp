#include "engine/core/Display.h"

#include "engine/core/Platform.h"

namespace engine {

void Display::Fit(const Surface& surface) {
  // A minimised window has no size; the game keeps the last one.
  if (surface.size.x <= 0 || surface.size.y <= 0) return;
  const int width = Clamp(surface.size.y * 3 / 4, 1, surface.size.x);
  const int bar = (surface.size.x - width) / 2;
  _viewport = {static_cast<float>(bar), 0, static_cast<float>(width), static_cast<float>(surface.size.y)};
  const Vec2 low = glm::max(surface.safeArea.Min() - _viewport.Min(), Vec2(0));
  const Vec2 high = glm::min(surface.safeArea.Max() - _viewport.Min(), _viewport.Size());
  _safeArea = {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace engine
