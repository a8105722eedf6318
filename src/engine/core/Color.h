#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// Red, green, blue and straight alpha, from 0 to 1. White by default, since colours mostly tint.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  /// Reads "#rrggbb", "#rrggbbaa" or a name from `data/Colors`; "/60" after either sets the alpha in percent.
  static std::optional<Color> Parse(std::string_view text);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  /// Moved towards the grey of the same lightness: 1 keeps the colour, 0 leaves only the grey.
  constexpr Color WithSaturation(float saturation) const {
    const float grey = 0.3f * r + 0.59f * g + 0.11f * b;
    return {grey + (r - grey) * saturation, grey + (g - grey) * saturation, grey + (b - grey) * saturation, a};
  }
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace engine
