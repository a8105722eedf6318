#pragma once

#include "progress/Progress.h"

/// Everything between runs.
namespace menu {

using namespace progress;

}  // namespace menu
