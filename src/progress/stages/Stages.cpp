#include "progress/stages/Stages.h"

namespace progress {

REGISTER(Stages)

}  // namespace progress
