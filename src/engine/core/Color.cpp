/*
 * Reads colours from text: `Parse` splits off a percentage, then takes hex digits directly or
 * looks a name up in the content, and gives nothing for whatever does not fit.
 */
#include "engine/core/Color.h"

#include <charconv>
#include <cstdint>

#include "engine/core/ContentFiles.h"

namespace engine {
namespace {

std::optional<std::uint32_t> ParseWhole(std::string_view digits, int base) {
  std::uint32_t value = 0;
  const char* end = digits.data() + digits.size();
  const auto result = std::from_chars(digits.data(), end, value, base);
  // `from_chars` stops at the first character it cannot use, so "6x" would pass as 6 without the
  // check of the end.
  return result.ec == std::errc() && result.ptr == end ? std::optional(value) : std::nullopt;
}

std::optional<Color> ParseHex(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  const auto value = ParseWhole(text.substr(1), 16);
  if (!value) return std::nullopt;
  // Six digits gain an opaque alpha: "#ff8000" becomes 0xff8000ff.
  const std::uint32_t rgba = text.size() == 7 ? *value << 8 | 0xff : *value;
  const auto channel = [rgba](int shift) { return static_cast<float>(rgba >> shift & 0xff) / 255; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
  // The percentage replaces an alpha in the digits: "#ffffff80/60" has alpha 0.6. A second slash
  // fails, as "50/60" is not a whole number.
  if (const auto slash = text.find('/'); slash != std::string_view::npos) {
    const auto color = Parse(text.substr(0, slash));
    const auto percent = ParseWhole(text.substr(slash + 1), 10);
    if (!color || !percent || *percent > 100) return std::nullopt;
    return color->WithAlpha(static_cast<float>(*percent) / 100);
  }
  if (text.starts_with('#')) return ParseHex(text);
  const Json* names = ContentFiles::Find("data/Colors");
  const Json* entry = names ? names->Find(text) : nullptr;
  // A named entry must itself be hex; it cannot refer to another name.
  return entry && entry->IsText() ? ParseHex(entry->Text()) : std::nullopt;
}

}  // namespace engine
