#pragma once

#include <emscripten/val.h>

#include <string>

namespace platform {

/// For the browser's console and its tests: a list of the active objects of that name, each as `{path, position}`. One
/// in the interface also has `screen` (its centre in the canvas's pixels, from the lower left), `isInFront` (a touch
/// there would reach it) and, if it shows any, `text`.
emscripten::val Inspect(const std::string& name);

}  // namespace platform
