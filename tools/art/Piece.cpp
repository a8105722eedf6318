/*
 * Keeps baked art as an index and one string of compressed pixels, the images packed end to end.
 * An image's offset counts from the start of those pixels, not of the file, so adding or joining
 * art never touches the offsets already there. Saving writes the index and then the pixels, and
 * loading takes them apart in that order.
 */
#include "Piece.h"

#include <zlib.h>

#include <fstream>
#include <sstream>

namespace baker {
namespace {

template <class T>
std::string BytesOf(const std::vector<T>& list) {
  return {reinterpret_cast<const char*>(list.data()), list.size() * sizeof(T)};
}

template <class T>
std::uint32_t CountOf(const T& list) {
  return static_cast<std::uint32_t>(list.size());
}

}  // namespace

std::string ReadFile(const std::string& path) {
  std::ostringstream bytes;
  // Inserting no characters sets failbit, so an empty file throws just like one that cannot be
  // opened.
  if (!(bytes << std::ifstream(path, std::ios::binary).rdbuf())) throw std::runtime_error("cannot read " + path);
  return bytes.str();
}

void WriteFile(const std::string& path, const std::string& bytes) {
  // Flushing here brings a failed write to light; the stream's destructor would swallow it.
  if (!(std::ofstream(path, std::ios::binary) << bytes).flush()) throw std::runtime_error("cannot write " + path);
}

Piece Piece::Load(const std::string& path) {
  const std::string file = ReadFile(path);
  std::string_view bytes = file;
  // Braces evaluate from left to right, so the index is read before the view is copied as pixels.
  return {baked::Index::Read(bytes), std::string(bytes)};
}

void Piece::Save(const std::string& path) const { WriteFile(path, IndexBytes() + pixels); }

std::string Piece::IndexBytes() const {
  const baked::Header header{CountOf(index.images), CountOf(index.sprites), CountOf(index.glyphs),
                             CountOf(index.kernings)};
  return BytesOf(std::vector{header}) + BytesOf(index.images) + BytesOf(index.sprites) + BytesOf(index.glyphs) +
         BytesOf(index.kernings);
}

int Piece::AddImage(int width, int height, baked::Coding coding, const std::vector<std::uint8_t>& bytes) {
  if (baked::CellLength(std::max(width, height)) > baked::kPageSize) throw std::runtime_error("too large for a page");
  uLongf size = compressBound(bytes.size());
  std::string packed(size, '\0');
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size, bytes.data(), bytes.size(), 9) != Z_OK) {
    throw std::runtime_error("cannot compress the pixels");
  }
  // The string was sized for the worst case; compress2 has since set `size` to the bytes it really
  // used.
  packed.resize(size);
  index.images.push_back({.offset = CountOf(pixels),
                          .byteCount = CountOf(packed),
                          .width = static_cast<std::uint16_t>(width),
                          .height = static_cast<std::uint16_t>(height),
                          .coding = coding});
  pixels += packed;
  return static_cast<int>(index.images.size()) - 1;
}

void Piece::Append(const Piece& other) {
  // Taken before any image is added: with 3 images here, the other piece's image 0 becomes image
  // 3.
  const int firstImage = static_cast<int>(index.images.size());
  // The shift is the length of the pixels already here, so the other pixels may only be joined
  // after this loop.
  for (const baked::Image& image : other.index.images) index.images.emplace_back(image).offset += CountOf(pixels);
  for (const baked::Sprite& sprite : other.index.sprites) index.sprites.emplace_back(sprite).image += firstImage;
  for (const baked::Glyph& glyph : other.index.glyphs) {
    // A negative number means that the glyph has no image, and it must stay negative.
    index.glyphs.emplace_back(glyph).image += glyph.image < 0 ? 0 : firstImage;
  }
  index.kernings.insert(index.kernings.end(), other.index.kernings.begin(), other.index.kernings.end());
  pixels += other.pixels;
}

}  // namespace baker
