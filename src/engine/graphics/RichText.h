#pragma once

#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Recycler.h"
#include "engine/graphics/TextStyle.h"

namespace engine {

class Sprite;
struct Glyph;

/// A character or an inline sprite. Lengths are those before any shrinking.
struct Letter {
  char32_t code = 0;
  /// One of the two is set.
  const Glyph* glyph = nullptr;
  const Sprite* sprite = nullptr;
  Color color{};
  float size = 0;
  float advance = 0;
  /// Its start on the baseline, once a layout has placed it.
  Vec2 position{0};
};

/// Replaces `letters` with those of a UTF-8 text. Broken bytes and characters that the font lacks become "?".
///
/// Tags: `<color=gold>` or `<color=#rrggbb>` to `</color>`; `<size=48>` or `<size=70%>` to `</size>`;
/// `<sprite=art/icons/coin>`; `<sprite name="...">` for a name from `data/InlineSprites`. Anything else is plain text.
void ReadRichText(std::string_view text, const TextStyle& style, RecycledVector<Letter>& letters);

}  // namespace engine
