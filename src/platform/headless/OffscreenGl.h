#pragma once

#include "engine/graphics/Picture.h"

namespace platform {

/// A GL ES 3 context that draws to memory and needs no display. Throws if there is no such GL.
class OffscreenGl {
 public:
  OffscreenGl();
  OffscreenGl(const OffscreenGl&) = delete;
  ~OffscreenGl();

  /// Makes the context current on a default framebuffer of this size. GL objects outlive a change of size.
  void MakeCurrent(engine::IVec2 size);
  engine::Picture Read() const;

 private:
  // EGL's handles, kept untyped so that its header stays out of this one.
  void* _display = nullptr;
  void* _config = nullptr;
  void* _context = nullptr;
  void* _surface = nullptr;
  engine::IVec2 _size{0};
};

}  // namespace platform
