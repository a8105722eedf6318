#pragma once

#include "engine/core/Color.h"
#include "engine/core/Reflect.h"

namespace engine {

enum class TextAlign { Left, Center, Right };
REFLECT_ENUM(TextAlign, Left, Center, Right)

enum class TextVerticalAlign { Top, Middle, Bottom };
REFLECT_ENUM(TextVerticalAlign, Top, Middle, Bottom)

/// How a text is set.
struct TextStyle {
  /// The height of the font's em. Capitals are about 0.73 of it.
  float size = 40;
  /// Above 0, a text that overflows its box shrinks, but not below this size.
  float minSize = 0;
  Color color{};
  TextAlign align = TextAlign::Center;
  TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
  /// Lines break at spaces to keep within the box; a word that is wider than the box is split.
  bool wraps = false;
  /// What still overflows is cut, and ends in an ellipsis.
  bool hasEllipsis = false;
  /// Off for whatever a player typed, which is then shown tags and all.
  bool isRich = true;
  /// From baseline to baseline, as a share of the size.
  float lineHeight = 1.15f;
  /// The outline's width as a share of the size, up to 0.18. The house style is 0.1.
  float outline = 0;
  /// How far a copy in the outline's colour drops below the text, as a share of the size.
  float shadow = 0;
  Color outlineColor{27 / 255.f, 20 / 255.f, 64 / 255.f, 1};

  bool operator==(const TextStyle&) const = default;

  REFLECT_RECORD(TextStyle, size, minSize, color, align, verticalAlign, wraps, hasEllipsis, isRich, lineHeight, outline,
                 shadow, outlineColor)
};

}  // namespace engine
