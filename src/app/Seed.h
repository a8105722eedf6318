#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace app {

/// What a seed given to the game may be, as its messages put it.
inline constexpr std::string_view kSeedRule = "a whole number from 0 to 18446744073709551615";

/// The seed that `text` spells in decimal digits alone, or nothing if it spells none or one past 64 bits. The desktop's
/// flag and the browser's address read it alike, so that a seed quoted from one plays the same run on the other.
std::optional<std::uint64_t> ParseSeed(std::string_view text);

}  // namespace app
