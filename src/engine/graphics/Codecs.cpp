/*
 * Compiles the two stb libraries with static linkage and wraps them to unpack zlib streams and
 * write PNG files in memory.
 */
#include "engine/graphics/Codecs.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_ZLIB
#define STBI_SUPPORT_ZLIB
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#include <stb/stb_image.h>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

namespace engine {

std::size_t Inflate(std::string_view packed, std::span<std::uint8_t> bytes) {
  // The size of `bytes` bounds the decoder, which returns -1 on failure; the return below turns
  // that into 0.
  const int count = stbi_zlib_decode_buffer(reinterpret_cast<char*>(bytes.data()), static_cast<int>(bytes.size()),
                                            packed.data(), static_cast<int>(packed.size()));
  return count > 0 ? count : 0;
}

std::string EncodePng(std::span<const std::uint8_t> pixels, int width, int height) {
  std::string file;
  const auto append = [](void* to, void* bytes, int count) {
    static_cast<std::string*>(to)->append(static_cast<const char*>(bytes), count);
  };
  // Rows are packed, so the stride is `width * 4`. If encoding fails, the string stays empty.
  stbi_write_png_to_func(append, &file, width, height, 4, pixels.data(), width * 4);
  return file;
}

}  // namespace engine
