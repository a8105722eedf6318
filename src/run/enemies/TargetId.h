#pragma once

#include <string>

namespace run {

/// A name that nothing else has had since the game started, and that is the same in every replay.
std::string NewTargetId();

}  // namespace run
