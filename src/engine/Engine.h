#pragma once

/// What nearly all game code uses. Drawing, interface, physics, animation and sound are included by the piece.

#include "engine/core/Color.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Runtime.h"
#include "engine/core/Signal.h"
#include "engine/core/Time.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Container.h"
#include "engine/scene/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Register.h"
#include "engine/scene/Routine.h"
