/*
 * Passes its own enabling and disabling on to the target, if there is one.
 */
#include "foundation/widgets/scene/MatchOnOff.h"

namespace foundation {

REGISTER(MatchOnOff)

void MatchOnOff::OnEnable() {
  if (_target) _target->SetActive(true);
}

void MatchOnOff::OnDisable() {
  if (_target) _target->SetActive(false);
}

}  // namespace foundation
