#pragma once

#include <cstdint>

namespace bench {

/// How often `operator new` has been called in this process.
std::int64_t AllocationCount();

}  // namespace bench
