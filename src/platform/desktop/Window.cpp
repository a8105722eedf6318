/*
 * Brings up SDL's video, then a window, then its GL context, each of which needs the one before.
 * The members are declared in that order, so they are destroyed in reverse, and a constructor that
 * throws undoes just what was made. Sizes and refresh rate are asked of SDL on each call, so they
 * follow the window as it is resized or moved.
 */
#include "platform/desktop/Window.h"

#include <SDL2/SDL.h>
#include <fmt/core.h>

#include <stdexcept>

namespace platform {

using namespace engine;

namespace {

constexpr IVec2 kPhoneSize(675, 1350);
constexpr IVec2 kSmallestSize(135, 240);
/// Leaves room for the title bar.
constexpr float kShareOfMonitor = 0.9f;

// A variable that is set but empty counts as unset.
bool IsSet(const char* variable) {
  const char* value = SDL_getenv(variable);
  return value && *value;
}

// Shrinks by one factor for both sides, which keeps the shape, and never enlarges. With 1920 by
// 1040 usable, 675 by 1350 has room for factors of 2.56 and 0.69, so it becomes about 468 by 936.
IVec2 FitToMonitor(IVec2 size) {
  SDL_Rect monitor;
  if (SDL_GetDisplayUsableBounds(0, &monitor) != 0) return size;
  const Vec2 room = Vec2(monitor.w, monitor.h) * kShareOfMonitor / Vec2(size);
  return Vec2(size) * std::min({1.0f, room.x, room.y});
}

}  // namespace

Window::Video::Video() {
  // Left to itself SDL falls back on a driver that shows nothing, and the game would run unseen.
  const bool hasWayland = IsSet("WAYLAND_DISPLAY");
  if (!hasWayland && !IsSet("DISPLAY") && !IsSet("SDL_VIDEODRIVER"))
    throw std::runtime_error("there is no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
  // X11 is tried first even under Wayland. SDL lets an environment variable outrank a hint set
  // this way, so a driver named in SDL_VIDEODRIVER still wins.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, hasWayland ? "x11,wayland" : "x11");
  // The click that brings the window into focus also reaches the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(fmt::format("there is no display: {}", SDL_GetError()));
  // SDL turns text input on by itself where there is no screen keyboard.
  SDL_StopTextInput();
}

Window::Video::~Video() { SDL_Quit(); }

Window::Window(std::optional<IVec2> size)
    : _window(nullptr, SDL_DestroyWindow), _context(nullptr, SDL_GL_DeleteContext) {
  // SDL picks the window's pixel format from these attributes, so they must be set before the
  // window is made.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

  const IVec2 shape = size ? *size : FitToMonitor(kPhoneSize);
  _window.reset(SDL_CreateWindow("Treadfire", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, shape.x, shape.y,
                                 SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (_window) _context.reset(SDL_GL_CreateContext(_window.get()));
  // Without a window the context stays null too, so this one check covers both failures.
  if (!_context) throw std::runtime_error(fmt::format("OpenGL ES 3 is not available: {}", SDL_GetError()));
  // A window asked for at 100 by 200 keeps that size, where the usual minimum would force it
  // larger.
  const IVec2 smallest = glm::min(kSmallestSize, shape);
  SDL_SetWindowMinimumSize(_window.get(), smallest.x, smallest.y);
  SDL_GL_SetSwapInterval(1);
}

IVec2 Window::Size() const {
  IVec2 size;
  SDL_GetWindowSize(_window.get(), &size.x, &size.y);
  return size;
}

IVec2 Window::SizeInPixels() const {
  IVec2 size;
  SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
  return size;
}

int Window::RefreshRate() const {
  SDL_DisplayMode mode;
  return SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(_window.get()), &mode) == 0 ? mode.refresh_rate : 0;
}

void Window::Swap() { SDL_GL_SwapWindow(_window.get()); }

}  // namespace platform
