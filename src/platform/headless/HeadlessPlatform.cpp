/*
 * Stands in for a device with state held in memory: time moves only when told to, and sent events
 * wait until they are polled.
 */
#include "platform/headless/HeadlessPlatform.h"

#include "engine/core/OrderedMap.h"

namespace platform {

using namespace engine;

HeadlessPlatform::HeadlessPlatform() { SetScreen({540, 1200}); }

void HeadlessPlatform::SetLocalTime(DateTime time) {
  _calendar = time;
  _calendarSetAt = _seconds;
}

// If noon was set at 30 seconds on the steady clock, then at 35 it is five seconds past noon.
DateTime HeadlessPlatform::LocalTime() { return _calendar + TimeSpan::FromSeconds(_seconds - _calendarSetAt); }

void HeadlessPlatform::SetScreen(IVec2 size, int topMargin, int bottomMargin) {
  const Vec2 safeSize(size.x, size.y - topMargin - bottomMargin);
  // The safe area starts at the bottom margin because y runs upwards. A 540 by 1200 screen with
  // margins of 40 and 20 gives {0, 20, 540, 1140}.
  _surface = {size, {0, static_cast<float>(bottomMargin), safeSize.x, safeSize.y}};
}

void HeadlessPlatform::PollEvents(std::vector<PlatformEvent>& events) {
  events.insert(events.end(), _events.begin(), _events.end());
  _events.clear();
}

bool HeadlessPlatform::BeginDrawing() {
  if (!_isDrawing) return false;
  if (!_gl) _gl.emplace();
  _gl->MakeCurrent(_surface.size);
  return true;
}

std::optional<std::string> HeadlessPlatform::ReadAsset(std::string_view path) {
  const auto extra = _extraAssets.find(path);
  return extra != _extraAssets.end() ? extra->second : _assets.Read(path);
}

std::vector<std::string> HeadlessPlatform::ListAssets(std::string_view folder) {
  std::vector<std::string> paths = _assets.List(folder);
  for (const auto& extra : _extraAssets) {
    // The slash keeps the folder "a" from matching "ab/x", and a file that stands in for a real
    // one is listed once.
    if (extra.first.starts_with(std::string(folder) + '/') && !Contains(paths, extra.first))
      paths.push_back(extra.first);
  }
  return paths;
}

}  // namespace platform
