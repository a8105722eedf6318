/*
 * Copies the target's position, rotation or both in the late frame; without a target the object
 * stays put.
 */
#include "foundation/widgets/scene/HardFollow.h"

namespace foundation {

REGISTER(HardFollow)

void HardFollow::OnLateFrame() {
  if (!_target) return;
  if (_followPosition) Owner().SetPosition(_target->Position());
  if (_followRotation) Owner().SetRotation(_target->Rotation());
}

}  // namespace foundation
