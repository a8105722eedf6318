#pragma once

#include "engine/core/Platform.h"

union SDL_Event;

namespace platform {

/// What a window's event means to the game, if anything: the left mouse button is the finger, Escape the back key and
/// F1 the debug key.
std::optional<engine::PlatformEvent> Translate(const SDL_Event& event, engine::IVec2 windowSize, engine::IVec2 pixels);

}  // namespace platform
