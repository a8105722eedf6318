#include <gtest/gtest.h>

#include "app/Seed.h"

namespace {

// The desktop's flag and the browser's address both read a seed here.
TEST(Seed, IsAWholeNumberOfUpTo64BitsInDigitsAlone) {
  const struct {
    const char* text;
    std::optional<std::uint64_t> seed;
  } cases[] = {
      {"0", 0},
      {"1", 1},
      {"007", 7},
      {"4294967297", 4294967297},  // past 32 bits: not the run of seed 1
      {"18446744073709551615", UINT64_MAX},
      {"18446744073709551616", std::nullopt},
      {"99999999999999999999999", std::nullopt},
      {"", std::nullopt},
      {"-1", std::nullopt},
      {"+1", std::nullopt},
      {" 1", std::nullopt},
      {"1 ", std::nullopt},
      {"1.5", std::nullopt},
      {"1e3", std::nullopt},
      {"0x10", std::nullopt},
      {"12abc", std::nullopt},
      {"seven", std::nullopt},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(app::ParseSeed(test.text), test.seed) << '"' << test.text << '"';
  }
}

}  // namespace
