#pragma once

#include <string_view>

namespace engine {

/// What stands for bytes that are not a character.
inline constexpr char32_t kBrokenCharacter = 0xfffd;

/// Reads the first character from the text and removes it. Each broken sequence reads as one `kBrokenCharacter`.
char32_t TakeCharacter(std::string_view& text);

}  // namespace engine
