#pragma once

#include <cstdint>
#include <functional>

namespace endurance {

/// `brief` in an ordinary check, and `atLength` under `TREADFIRE_LONG`.
int Effort(int brief, int atLength);

/// Tries that many seeds and stops at the first that fails, which the failure names. They count from 1, or from
/// `TREADFIRE_SEED`; `TREADFIRE_SEEDS` overrides their number. A long run prints each seed first, in case it crashes.
void ForSeeds(int count, const std::function<void(std::uint64_t)>& trial);

}  // namespace endurance
