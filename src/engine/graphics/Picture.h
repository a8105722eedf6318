#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace engine {

/// Pixels that were captured from the screen.
struct Picture {
  IVec2 size{0};
  /// Red, green, blue and alpha, row by row from the top.
  std::vector<std::uint8_t> pixels;

  /// Counted from the lower left corner, as screen points are.
  Color At(IVec2 point) const;
  /// The bytes of a PNG file.
  std::string EncodePng() const;
};

}  // namespace engine
