/*
 * Rotates by speed times the frame's time, whatever the frame rate.
 */
#include "foundation/widgets/scene/AutoRotate.h"

namespace foundation {

REGISTER(AutoRotate)

void AutoRotate::OnFrame() { Owner().Rotate(_speed * Time::Delta(), _space); }

}  // namespace foundation
