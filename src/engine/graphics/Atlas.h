#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/graphics/AtlasIndex.h"
#include "engine/graphics/Sprite.h"

namespace engine {

/// The baked art: the sprites and glyphs, and their pixels on demand.
class Atlas {
 public:
  /// An image with its margins, as premultiplied red, green, blue and alpha from the top row down.
  struct Cell {
    IVec2 size{0};
    std::vector<std::uint8_t> pixels;

    /// Makes it the next mip level.
    void Halve();
  };

  /// Throws if the art has not been baked.
  Atlas();

  const baked::Index& Index() const { return _index; }
  const Sprite* Find(std::string_view name) const;
  const Sprite& White() const { return *_white; }
  AtlasPlace PlaceOf(int image) const;
  /// By image.
  std::vector<IVec2> CellSizes() const;

  /// Throws if the pixels are missing or damaged.
  Cell Decode(int image);

 private:
  baked::Index _index;
  std::vector<Sprite> _sprites;
  const Sprite* _white = nullptr;
  /// Read when the first image is decoded.
  std::string _packedPixels;
};

}  // namespace engine
