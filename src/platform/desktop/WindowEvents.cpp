/*
 * Turns one SDL event into at most one event for the game and keeps nothing between calls.
 * Translate chooses by type and leaves keys and window changes to the two helpers. Whatever has no
 * meaning to the game comes back as nullopt.
 */
#include "platform/desktop/WindowEvents.h"

#include <SDL2/SDL.h>

namespace platform {

using namespace engine;
using Kind = PlatformEvent::Kind;

namespace {

std::optional<PlatformEvent> TranslateKey(const SDL_KeyboardEvent& key) {
  // Comes before the test for repeats, so that holding Backspace goes on deleting while the other
  // keys count once per press.
  if (key.keysym.sym == SDLK_BACKSPACE) return PlatformEvent{Kind::Backspace};
  if (key.repeat) return std::nullopt;
  switch (key.keysym.sym) {
    case SDLK_ESCAPE:
      return PlatformEvent{Kind::Back};
    case SDLK_F1:
      return PlatformEvent{Kind::DebugKey};
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return PlatformEvent{Kind::Enter};
    default:
      return std::nullopt;
  }
}

std::optional<PlatformEvent> TranslateWindow(const SDL_WindowEvent& window) {
  switch (window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return PlatformEvent{Kind::FocusLost};
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED:
      return PlatformEvent{Kind::Hidden};
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    // Maximizing a window that is already on screen lands here too, so Shown does not always
    // follow Hidden.
    case SDL_WINDOWEVENT_MAXIMIZED:
      return PlatformEvent{Kind::Shown};
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<PlatformEvent> Translate(const SDL_Event& event, IVec2 windowSize, IVec2 pixels) {
  const auto touch = [&](Kind kind, int x, int y) {
    // SDL measures y down from the top in window units, and the game gets it up from the bottom in
    // pixels. In a 400 by 800 window of 800 by 1600 pixels, (100, 200) becomes (200, 1200). The
    // lower bound of 1 avoids dividing by zero.
    return PlatformEvent{kind, 0, Vec2(x, windowSize.y - y) * Vec2(pixels) / Vec2(glm::max(windowSize, 1))};
  };
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return touch(event.type == SDL_MOUSEBUTTONDOWN ? Kind::TouchDown : Kind::TouchUp, event.button.x, event.button.y);
    case SDL_MOUSEMOTION:
      // Moves without the left button held are dropped, since a finger cannot hover.
      if (!(event.motion.state & SDL_BUTTON_LMASK)) return std::nullopt;
      return touch(Kind::TouchMove, event.motion.x, event.motion.y);
    case SDL_KEYDOWN:
      return TranslateKey(event.key);
    case SDL_TEXTINPUT:
      return PlatformEvent{.kind = Kind::Text, .text = event.text.text};
    case SDL_WINDOWEVENT:
      return TranslateWindow(event.window);
    case SDL_QUIT:
      return PlatformEvent{Kind::Quit};
    default:
      return std::nullopt;
  }
}

}  // namespace platform
