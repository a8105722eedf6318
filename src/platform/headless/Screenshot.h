#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace platform {

/// What the screen showed.
struct Screenshot {
  /// Red, green and blue.
  using Pixel = std::array<std::uint8_t, 3>;

  /// Counted from the lower left corner.
  Pixel At(int x, int y) const { return pixels.at(static_cast<std::size_t>((size.y - 1 - y) * size.x + x)); }
  /// Throws if the file cannot be written.
  void WritePng(const std::string& path) const;

  engine::IVec2 size{0};
  /// Row by row from the top.
  std::vector<Pixel> pixels;
};

}  // namespace platform
