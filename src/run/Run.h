#pragma once

#include "progress/Progress.h"

/// One stage being played. Its result reaches the menu only through the save.
namespace run {

using namespace progress;

}  // namespace run
