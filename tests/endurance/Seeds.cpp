/*
 * Reads the environment to decide how long the endurance tests run and which seeds they try.
 */
#include "endurance/Seeds.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace endurance {
namespace {

bool IsLong() { return std::getenv("TREADFIRE_LONG") != nullptr; }

int Setting(const char* name, int fallback) {
  const char* text = std::getenv(name);
  // A variable that is set but holds no number makes `std::stoi` throw, rather than giving the
  // fallback.
  return text ? std::stoi(text) : fallback;
}

}  // namespace

int Effort(int brief, int atLength) { return IsLong() ? atLength : brief; }

void ForSeeds(int count, const std::function<void(std::uint64_t)>& trial) {
  const int first = Setting("TREADFIRE_SEED", 1);
  const int end = first + Setting("TREADFIRE_SEEDS", count);
  for (int seed = first; seed < end && !testing::Test::HasFailure(); ++seed) {
    SCOPED_TRACE(fmt::format("TREADFIRE_SEED={}", seed));
    if (IsLong()) fmt::print(stderr, "seed {}\n", seed);
    // An exception becomes a failure here, inside the trace that names the seed, and the loop
    // condition then stops.
    EXPECT_NO_THROW(trial(seed));
  }
}

}  // namespace endurance
