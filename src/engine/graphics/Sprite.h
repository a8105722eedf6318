#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

/// Where a baked image lies in its cell of the atlas.
struct AtlasPlace {
  int image = 0;
  /// In texture coordinates: from the cell's corner to the image's lower left one, and from there to its upper right.
  Vec2 origin{0};
  Vec2 span{0};
};

/// A picture from `content/art`. It lives as long as the runtime and is known without GL; its pixels are decoded when
/// it is first shown. Lengths are pixels of the SVG file.
class Sprite {
 public:
  static constexpr float kPixelsPerWorldUnit = 200;
  /// What sprites are baked from, for the message about one that is not there.
  static constexpr std::string_view kBakedKind = "art";

  /// By its path without ending, such as "art/icons/coin". Null if there is none.
  static const Sprite* Find(std::string_view path);
  /// Plain white, for fills.
  static const Sprite& White();

  const std::string& Name() const { return _name; }
  Vec2 Size() const { return _size; }
  /// From 0 to 1, from the lower left corner.
  Vec2 Pivot() const { return _pivot; }
  /// The nine-slice borders at the left and bottom, and at the right and top; zero without any.
  Vec2 LowBorders() const { return _lowBorders; }
  Vec2 HighBorders() const { return _highBorders; }
  bool HasBorders() const { return _lowBorders + _highBorders != Vec2(0); }
  const AtlasPlace& Place() const { return _place; }

 private:
  friend class Atlas;

  AtlasPlace _place;
  Vec2 _size{0};
  Vec2 _pivot{0.5f};
  Vec2 _lowBorders{0};
  Vec2 _highBorders{0};
  std::string _name;
};

}  // namespace engine
