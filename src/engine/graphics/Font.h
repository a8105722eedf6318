#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/graphics/AtlasFormat.h"
#include "engine/graphics/Sprite.h"

namespace engine {

/// Lengths are ems.
struct Glyph {
  char32_t code = 0;
  float advance = 0;
  /// What its distance field covers, from the start of the baseline.
  Rect rect;
  /// A blank has none.
  std::optional<AtlasPlace> field;
};

/// The metrics of the game's one typeface.
class Font {
 public:
  static constexpr float kCapHeight = 0.73f;

  Font();

  /// A question mark stands in for what the font lacks.
  const Glyph& Find(char32_t code) const;
  bool Has(char32_t code) const;
  /// What is added to the first glyph's advance when the second follows it.
  float Kerning(const Glyph& first, const Glyph& second) const;

 private:
  const Glyph* Lookup(char32_t code) const;

  std::vector<Glyph> _glyphs;
  std::span<const baked::Kerning> _kernings;
};

}  // namespace engine
