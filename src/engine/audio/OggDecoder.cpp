/*
 * Decodes Ogg Vorbis from memory into stereo float frames with stb_vorbis, which works inside the
 * buffer given to it.
 */
#include "engine/audio/OggDecoder.h"

#define STB_VORBIS_NO_STDIO
#define STB_VORBIS_NO_PUSHDATA_API
#define STB_VORBIS_NO_INTEGER_CONVERSION
#include <stb/stb_vorbis.h>

namespace engine {
namespace {

/// The baked files need a little over half of this.
constexpr size_t kWorkingMemory = 384 * 1024;

}  // namespace

OggDecoder::OggDecoder() : _memory(kWorkingMemory) {}

bool OggDecoder::Open(std::string_view file) {
  // Opening again builds the new decoder over the old one in the same buffer, so nothing has to be
  // closed.
  const stb_vorbis_alloc memory{_memory.data(), static_cast<int>(_memory.size())};
  _vorbis = stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(file.data()), static_cast<int>(file.size()),
                                   nullptr, &memory);
  return _vorbis != nullptr;
}

size_t OggDecoder::Read(std::span<StereoFrame> frames) {
  if (!_vorbis) return 0;
  // The request counts floats but the result counts frames: room for 256 frames asks for 512
  // floats.
  const size_t count = stb_vorbis_get_samples_float_interleaved(_vorbis, 2, reinterpret_cast<float*>(frames.data()),
                                                                static_cast<int>(2 * frames.size()));
  // stb_vorbis fills a side that the file lacks with zeros, so mono would sound on the left only.
  if (stb_vorbis_get_info(_vorbis).channels == 1) {
    for (StereoFrame& frame : frames.first(count)) frame.right = frame.left;
  }
  return count;
}

void OggDecoder::Rewind() {
  if (_vorbis) stb_vorbis_seek_start(_vorbis);
}

}  // namespace engine
