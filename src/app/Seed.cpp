/*
 * Reads a seed straight into 64 bits, and accepts it only if the number takes up the whole text.
 */
#include "app/Seed.h"

#include <charconv>

namespace app {

std::optional<std::uint64_t> ParseSeed(std::string_view text) {
  std::uint64_t seed = 0;
  const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), seed);
  return failure == std::errc() && end == text.data() + text.size() ? std::optional(seed) : std::nullopt;
}

}  // namespace app
