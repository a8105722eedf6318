/*
 * Turns a counter kept in a runtime slot into text, counting from 1.
 */
#include "run/enemies/TargetId.h"

#include "run/Run.h"

namespace run {
namespace {

struct TargetIds {
  std::uint64_t last = 0;
};

}  // namespace

std::string NewTargetId() { return std::to_string(++Runtime::Slot<TargetIds>().last); }

}  // namespace run
