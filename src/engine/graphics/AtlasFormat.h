#pragma once

#include <cstdint>

/// The two files that `tools/art` bakes, as plain little-endian records. `art/index.bin` is a `Header` and then its
/// lists in order; `art/pixels.bin` holds one zlib stream for each image, so that each can be decoded alone.
namespace engine::baked {

inline constexpr int kPageSize = 2048;
inline constexpr int kMipLevels = 3;
/// Each image sits in a cell with this margin all round. Cells are aligned to it, so no mip level mixes two images.
inline constexpr int kMargin = 1 << (kMipLevels - 1);
constexpr int CellLength(int imageLength) { return (imageLength + 3 * kMargin - 1) / kMargin * kMargin; }

/// How far a glyph's distance field reaches to either side of its contour, in ems.
inline constexpr float kFieldReach = 0.2f;

enum class Coding : std::uint32_t {
  /// A byte for each pixel, then the palette as premultiplied red, green, blue and alpha.
  Indexed,
  /// A byte for each pixel: its difference from `PredictField`.
  Field,
};

/// A distance field is nearly a plane, so a pixel follows from the three before and above it.
inline std::uint8_t PredictField(const std::uint8_t* pixel, int x, int y, int width) {
  if (x == 0 || y == 0) return 0;
  return static_cast<std::uint8_t>(pixel[-1] + pixel[-width] - pixel[-width - 1]);
}

/// Rows run from the top.
struct Image {
  std::uint32_t offset, byteCount;
  std::uint16_t width, height;
  Coding coding;
};

/// Sorted by name.
struct Sprite {
  char name[64];
  std::int32_t image;
  float width, height, pivotX, pivotY;
  float left, top, right, bottom;
};

/// Sorted by code. Lengths are ems; the rectangle is the field's, from the start of the baseline.
struct Glyph {
  std::uint32_t code;
  /// Negative for a blank.
  std::int32_t image;
  float advance, x, y, width, height;
};

/// Sorted by pair.
struct Kerning {
  /// The first code in the upper half, the second in the lower.
  std::uint32_t pair;
  float advance;
};

struct Header {
  std::uint32_t images, sprites, glyphs, kernings;
};

}  // namespace engine::baked
