#pragma once

#include <string>
#include <vector>

#include "engine/graphics/AtlasIndex.h"

// Whatever cannot be read, understood or written throws `std::runtime_error`.
namespace baker {

namespace baked = engine::baked;

/// Some baked art: the two files of an atlas, before its images have been given places.
struct Piece {
  baked::Index index;
  std::string pixels;

  static Piece Load(const std::string& path);
  void Save(const std::string& path) const;
  std::string IndexBytes() const;

  /// Compresses the coded pixels and returns the image's number.
  int AddImage(int width, int height, baked::Coding coding, const std::vector<std::uint8_t>& bytes);
  void Append(const Piece& other);
};

/// A sprite from its SVG file, which gives its borders and pivot, and that file's rendering.
Piece BakeSprite(const std::string& name, const std::string& svgPath, const std::string& pngPath);
/// The Latin characters of a font as distance fields.
Piece BakeFont(const std::string& path);

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& bytes);

}  // namespace baker
