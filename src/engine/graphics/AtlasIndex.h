#pragma once

#include <cstring>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/graphics/AtlasFormat.h"

namespace engine::baked {

/// The lists of an index file.
struct Index {
  std::vector<Image> images;
  std::vector<Sprite> sprites;
  std::vector<Glyph> glyphs;
  std::vector<Kerning> kernings;

  /// Takes an index off the front of `bytes`; throws if they end too soon.
  static Index Read(std::string_view& bytes) {
    const auto take = [&bytes]<class T>(std::vector<T>& list, std::size_t count) {
      if (count > bytes.size() / sizeof(T)) throw std::runtime_error("the art's index is cut short");
      list.resize(count);
      if (count > 0) std::memcpy(list.data(), bytes.data(), count * sizeof(T));
      bytes.remove_prefix(count * sizeof(T));
    };
    std::vector<Header> header;
    take(header, 1);
    Index index;
    take(index.images, header[0].images);
    take(index.sprites, header[0].sprites);
    take(index.glyphs, header[0].glyphs);
    take(index.kernings, header[0].kernings);
    return index;
  }
};

}  // namespace engine::baked
