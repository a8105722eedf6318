#pragma once

#include "engine/Engine.h"

/// Typed preferences, helpers, currencies, app services, widgets and the publisher.
namespace foundation {

using namespace engine;

}  // namespace foundation
