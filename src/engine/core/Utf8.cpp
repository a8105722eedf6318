/*
 * Decodes UTF-8 one character at a time off the front of a text, which must not be empty.
 */
#include "engine/core/Utf8.h"

namespace engine {

char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;
  if (lead < 0xc2 || lead > 0xf4) return kBrokenCharacter;
  const int tail = lead < 0xe0 ? 1 : lead < 0xf0 ? 2 : 3;
  char32_t code = lead & (0x3f >> tail);
  for (int i = 0; i < tail; ++i) {
    // The byte that breaks a sequence stays in the text: e2 41 reads as broken, then as A.
    if (text.empty() || (text.front() & 0xc0) != 0x80) return kBrokenCharacter;
    code = code << 6 | (text.front() & 0x3f);
    text.remove_prefix(1);
  }
  return code < 0x80 ? kBrokenCharacter : code;
}

}  // namespace engine
