#pragma once

#include "progress/Progress.h"

/// Where the layers are joined.
namespace app {

using namespace progress;

}  // namespace app
