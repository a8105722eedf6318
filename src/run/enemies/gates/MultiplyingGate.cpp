/*
 * Gives the gate a new target id at each enabling.
 */
#include "run/enemies/gates/MultiplyingGate.h"

#include "run/enemies/TargetId.h"

namespace run {

REGISTER(MultiplyingGate)

void MultiplyingGate::OnEnable() { _id = NewTargetId(); }

}  // namespace run
