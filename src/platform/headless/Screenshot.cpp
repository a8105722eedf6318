/*
 * Saves a screenshot as a PNG through stb, and turns its zero for failure into an exception.
 */
#include "platform/headless/Screenshot.h"

#include <stb/stb_image_write.h>

#include <stdexcept>

namespace platform {

void Screenshot::WritePng(const std::string& path) const {
  if (!stbi_write_png(path.c_str(), size.x, size.y, sizeof(Pixel), pixels.data(), 0))
    throw std::runtime_error("cannot write " + path);
}

}  // namespace platform
