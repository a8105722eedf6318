/*
 * Copies the baked glyphs, giving each that has an image its place in the atlas, and looks them up
 * by code. The kernings are not copied: `_kernings` views the atlas's own list, so the atlas must
 * outlive the font.
 */
#include "engine/graphics/Font.h"

#include "engine/core/Runtime.h"
#include "engine/graphics/Atlas.h"

namespace engine {

Font::Font() {
  const Atlas& atlas = Runtime::Slot<Atlas>();
  _kernings = atlas.Index().kernings;
  for (const baked::Glyph& record : atlas.Index().glyphs) {
    _glyphs.push_back({record.code, record.advance, {record.x, record.y, record.width, record.height}});
    if (record.image >= 0) _glyphs.back().field = atlas.PlaceOf(record.image);
  }
}

// Indexes straight into the ASCII run, where 'A' is at 65 - 32 = 33, and finds other codes by
// binary search, which relies on the list being sorted.
const Glyph* Font::Lookup(char32_t code) const {
  // The list opens with all of printable ASCII.
  if (code >= ' ' && code <= '~') return &_glyphs.at(code - ' ');
  const auto found =
      std::partition_point(_glyphs.begin(), _glyphs.end(), [code](const Glyph& glyph) { return glyph.code < code; });
  return found != _glyphs.end() && found->code == code ? &*found : nullptr;
}

const Glyph& Font::Find(char32_t code) const {
  const Glyph* glyph = Lookup(code);
  return glyph ? *glyph : *Lookup('?');
}

bool Font::Has(char32_t code) const { return Lookup(code) != nullptr; }

float Font::Kerning(const Glyph& first, const Glyph& second) const {
  // Must match the baked key: 'A' then 'V' gives 65 << 16 | 86 = 4259926.
  const std::uint32_t pair = first.code << 16 | second.code;
  const auto found = std::partition_point(_kernings.begin(), _kernings.end(),
                                          [pair](const baked::Kerning& kerning) { return kerning.pair < pair; });
  return found != _kernings.end() && found->pair == pair ? found->advance : 0;
}

}  // namespace engine
