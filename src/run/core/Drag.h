#pragma once

#include "engine/core/Display.h"

namespace run {

/// Drag speeds are authored for a screen this many pixels wide.
inline constexpr float kReferenceScreenWidth = 1080;

/// A drag as that screen would report it, so that the same share of any screen steers equally far.
inline float ToReferencePixels(float pixels) { return pixels * kReferenceScreenWidth / engine::Display::Width(); }

}  // namespace run
