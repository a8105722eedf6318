#pragma once

#include "foundation/Foundation.h"

/// What the player owns, and the tables behind it.
namespace progress {

using namespace foundation;

}  // namespace progress
