/*
 * Turns the baked art into sprites and pixels. The constructor reads the index and fills the
 * sprite table, from which `Find` hands out pointers; these hold only as long as the table does
 * not grow. Pixels stay packed until `Decode` unpacks one image into a cell with margins, four
 * bytes a pixel, which `Halve` can then shrink.
 */
#include "engine/graphics/Atlas.h"

#include "engine/core/Platform.h"
#include "engine/core/Runtime.h"
#include "engine/graphics/Codecs.h"

namespace engine {
namespace {

constexpr std::size_t kPaletteBytes = 256 * 4;

std::string ReadBaked(const char* path) {
  auto bytes = Runtime::Host().ReadAsset(path);
  if (!bytes) throw std::runtime_error(std::string(path) + " is missing from the assets");
  return std::move(*bytes);
}

IVec2 CellSize(const baked::Image& image) { return {baked::CellLength(image.width), baked::CellLength(image.height)}; }

/// Leaves a field as an indexed image whose palette is a ramp of white.
void RestoreField(std::uint8_t* pixels, int width, int height) {
  // Each byte holds its difference from a prediction. The pass runs in place and in order, so all
  // earlier pixels are already restored when a prediction is made.
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x, ++pixels) *pixels += baked::PredictField(pixels, x, y, width);
  }
  // `pixels` now points just past the image, where the palette lies; entry 200 becomes four bytes
  // of 200.
  for (std::size_t i = 0; i < kPaletteBytes; ++i) pixels[i] = static_cast<std::uint8_t>(i / 4);
}

}  // namespace

const Sprite* Sprite::Find(std::string_view path) { return Runtime::Slot<Atlas>().Find(path); }

const Sprite& Sprite::White() { return Runtime::Slot<Atlas>().White(); }

Atlas::Atlas() {
  const std::string file = ReadBaked("art/index.bin");
  std::string_view bytes = file;
  _index = baked::Index::Read(bytes);
  _sprites.reserve(_index.sprites.size());
  for (const baked::Sprite& record : _index.sprites) {
    Sprite& sprite = _sprites.emplace_back();
    sprite._name = record.name;
    sprite._place = PlaceOf(record.image);
    sprite._size = {record.width, record.height};
    sprite._pivot = {record.pivotX, record.pivotY};
    sprite._lowBorders = {record.left, record.bottom};
    sprite._highBorders = {record.right, record.top};
  }
  _white = Find("art/kit/white");
  if (!_white) throw std::runtime_error("the art lacks art/kit/white");
}

const Sprite* Atlas::Find(std::string_view name) const {
  // A binary search, which relies on the index listing its sprites sorted by name; nothing here
  // sorts them.
  const auto found = std::partition_point(_sprites.begin(), _sprites.end(),
                                          [name](const Sprite& sprite) { return sprite.Name() < name; });
  return found != _sprites.end() && found->Name() == name ? &*found : nullptr;
}

AtlasPlace Atlas::PlaceOf(int image) const {
  const baked::Image& record = _index.images.at(image);
  // Rows run downwards, so the lower edge has the larger y and the negative height leads back up.
  // Both are measured from the cell's own corner.
  const Vec2 lowerLeft(baked::kMargin, baked::kMargin + record.height);
  const float texel = 1.0f / baked::kPageSize;
  return {image, lowerLeft * texel, Vec2(record.width, -record.height) * texel};
}

std::vector<IVec2> Atlas::CellSizes() const {
  std::vector<IVec2> sizes;
  for (const baked::Image& image : _index.images) sizes.push_back(CellSize(image));
  return sizes;
}

Atlas::Cell Atlas::Decode(int image) {
  if (_packedPixels.empty()) _packedPixels = ReadBaked("art/pixels.bin");
  const baked::Image& record = _index.images.at(image);
  const int width = record.width, height = record.height;
  const std::size_t area = static_cast<std::size_t>(width) * height;
  std::vector<std::uint8_t> indexed(area + kPaletteBytes);
  // Only the pixels must be complete, since a field's palette is written by `RestoreField` anyway.
  if (Inflate(std::string_view(_packedPixels).substr(record.offset, record.byteCount), indexed) < area) {
    throw std::runtime_error("art/pixels.bin is damaged");
  }
  if (record.coding == baked::Coding::Field) RestoreField(indexed.data(), width, height);

  Cell cell{CellSize(record)};
  cell.pixels.resize(static_cast<std::size_t>(cell.size.x) * cell.size.y * 4);
  const std::uint8_t* palette = indexed.data() + area;
  std::uint8_t* out = cell.pixels.data();
  // The margins repeat the image's edge, so that filtering there finds nothing foreign.
  for (int y = 0; y < cell.size.y; ++y) {
    const std::uint8_t* row = indexed.data() + Clamp(y - baked::kMargin, 0, height - 1) * width;
    for (int x = 0; x < cell.size.x; ++x, out += 4) {
      std::memcpy(out, palette + 4 * row[Clamp(x - baked::kMargin, 0, width - 1)], 4);
    }
  }
  return cell;
}

// Averages each block of 2 by 2 pixels, adding 2 to round to the nearest: 0, 0, 1 and 1 give 1.
// Both sides must be even, or the final length no longer matches the size. It can work in place
// because writing never overtakes reading.
void Atlas::Cell::Halve() {
  // Taken before `size` shrinks, as the input rows keep the old length.
  const int stride = size.x * 4;
  size /= 2;
  std::uint8_t* out = pixels.data();
  for (int y = 0; y < size.y; ++y) {
    const std::uint8_t* in = pixels.data() + 2 * y * stride;
    for (int x = 0; x < size.x; ++x, in += 8, out += 4) {
      for (int c = 0; c < 4; ++c) {
        out[c] = static_cast<std::uint8_t>((in[c] + in[c + 4] + in[c + stride] + in[c + stride + 4] + 2) / 4);
      }
    }
  }
  pixels.resize(pixels.size() / 4);
}

}  // namespace engine
