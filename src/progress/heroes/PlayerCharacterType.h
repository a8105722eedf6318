#pragma once

#include "progress/Progress.h"

namespace progress {

/// The numbers are saved, so they never change.
enum class PlayerCharacterType { None = 0, Square = 1, Triangle = 10, Circle = 20, Diamond = 30 };
REFLECT_ENUM(PlayerCharacterType, None, Square, Triangle, Circle, Diamond)

}  // namespace progress
