#pragma once

#include <vector>

#include "engine/graphics/AtlasPages.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Picture.h"

namespace engine {

/// All that the engine keeps in GL: one program, one texture array that holds the images shown lately, and the
/// buffers for a draw list. Every call needs the context current.
class GlDevice {
 public:
  /// Throws if the program does not compile.
  GlDevice();
  GlDevice(const GlDevice&) = delete;
  ~GlDevice();

  /// After a lost context: its objects are gone already, and their names may be another's by now.
  void Abandon() { _isAbandoned = true; }

  /// Fills the bound target: `background` and the list inside `viewport`, side bars around it.
  void Draw(const DrawList& list, Rect viewport, Color background);
  /// The same into a picture of that size.
  Picture Capture(const DrawList& list, Rect viewport, Color background, IVec2 size);
  /// What the bound target shows.
  static Picture Read(IVec2 size);

 private:
  void MakeTexture();
  void UploadImages(std::span<const int> images);
  void UploadQuads(const DrawList& list);

  unsigned _program = 0;
  unsigned _texture = 0;
  unsigned _vertexArray = 0;
  unsigned _vertexBuffer = 0;
  unsigned _indexBuffer = 0;
  int _screenSizeUniform = 0;
  std::size_t _indexedQuads = 0;
  AtlasPages _pages;
  int _texturePages = 0;
  /// The list's vertices, pointing at their images' spots.
  std::vector<DrawList::Vertex> _vertices;
  bool _isAbandoned = false;
};

}  // namespace engine
