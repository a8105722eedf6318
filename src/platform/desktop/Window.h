#pragma once

#include <memory>
#include <optional>

#include "engine/core/Math.h"

struct SDL_Window;

namespace platform {

/// The game's resizable window, with its GL ES 3 context current.
class Window {
 public:
  /// With no size given it is a phone's shape, as large as fits the monitor. Throws if there is no display or no GL.
  explicit Window(std::optional<engine::IVec2> size);

  /// In the units that the mouse reports, which may be larger than pixels.
  engine::IVec2 Size() const;
  engine::IVec2 SizeInPixels() const;
  /// 0 if the monitor does not say.
  int RefreshRate() const;
  void Swap();

 private:
  struct Video {
    Video();
    Video(const Video&) = delete;
    ~Video();
  };

  Video _video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
  std::unique_ptr<void, void (*)(void*)> _context;
};

}  // namespace platform
