/*
 * Registers the three branch components, whose behaviour is inline in their classes.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/Register.h"

namespace engine {

REGISTER(CanvasGroup)
REGISTER(RectMask)
REGISTER(TouchBlocker)

}  // namespace engine
