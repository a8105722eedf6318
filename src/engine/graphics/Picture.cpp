/*
 * Looks up single pixels as colours and encodes the whole as PNG.
 */
#include "engine/graphics/Picture.h"

#include "engine/graphics/Codecs.h"

namespace engine {

Color Picture::At(IVec2 point) const {
  // Turns y over, as rows are stored from the top: in a 4 by 3 picture, point (1, 0) starts at
  // byte 36.
  const std::size_t first = (static_cast<std::size_t>(size.y - 1 - point.y) * size.x + point.x) * 4;
  const auto channel = [&](int i) { return static_cast<float>(pixels.at(first + i)) / 255; };
  return {channel(0), channel(1), channel(2), channel(3)};
}

std::string Picture::EncodePng() const { return engine::EncodePng(pixels, size.x, size.y); }

}  // namespace engine
