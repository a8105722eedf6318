/*
 * Turns a rendered PNG and the SVG it belongs to into a piece with one sprite. The pixels come
 * from the PNG, premultiplied and reduced to a palette; pivot and slice borders come from
 * attributes of the SVG's root element.
 */
#include <stb/stb_image.h>

#include <memory>
#include <sstream>

#include "Palette.h"
#include "Piece.h"

namespace baker {
namespace {

/// Reads the numbers of one of the root element's attributes, if it has that one.
void ReadAttribute(const std::string& svg, const std::string& name, std::initializer_list<float*> values) {
  const std::size_t root = svg.find("<svg");
  const std::size_t at = svg.find(name + "=\"", root);
  // Without the attribute the values keep what the caller put there, such as the centred pivot. A
  // match after the root's closing bracket belongs to another element and does not count.
  if (at == std::string::npos || at > svg.find('>', root)) return;
  std::istringstream numbers(svg.substr(at + name.size() + 2));
  for (float* value : values) numbers >> *value;
  // The closing quote must follow the last number directly, so too few numbers, too many, or a
  // stray character all end here.
  if (numbers.get() != '"') throw std::runtime_error(name + " takes " + std::to_string(values.size()) + " numbers");
}

}  // namespace

Piece BakeSprite(const std::string& name, const std::string& svgPath, const std::string& pngPath) {
  int width = 0, height = 0;
  const std::unique_ptr<stbi_uc, void (*)(void*)> straight(stbi_load(pngPath.c_str(), &width, &height, nullptr, 4),
                                                           stbi_image_free);
  if (!straight) throw std::runtime_error("cannot read " + pngPath);
  std::vector<Pixel> pixels(static_cast<std::size_t>(width) * height);
  const stbi_uc* in = straight.get();
  for (Pixel& pixel : pixels) {
    // Multiplies by alpha, rounding to nearest: 200 at alpha 128 gives 25727 / 255 = 100.
    for (int c = 0; c < 3; ++c) pixel[c] = static_cast<std::uint8_t>((in[c] * in[3] + 127) / 255);
    pixel[3] = in[3];
    in += 4;
  }

  Piece piece;
  baked::Sprite sprite{.image = piece.AddImage(width, height, baked::Coding::Indexed, Quantize(pixels, width)),
                       .width = static_cast<float>(width),
                       .height = static_cast<float>(height),
                       .pivotX = 0.5f,
                       .pivotY = 0.5f};
  // copy adds no terminator. Leaving the last byte alone keeps the zero it was initialised with,
  // so the name can be read as a C string.
  if (name.copy(sprite.name, sizeof sprite.name - 1) < name.size()) throw std::runtime_error("the name is too long");
  const std::string svg = ReadFile(svgPath);
  ReadAttribute(svg, "data-pivot", {&sprite.pivotX, &sprite.pivotY});
  ReadAttribute(svg, "data-slice", {&sprite.left, &sprite.top, &sprite.right, &sprite.bottom});
  if (sprite.left + sprite.right > sprite.width || sprite.top + sprite.bottom > sprite.height) {
    throw std::runtime_error("the slice borders overlap");
  }
  piece.index.sprites.push_back(sprite);
  return piece;
}

}  // namespace baker
