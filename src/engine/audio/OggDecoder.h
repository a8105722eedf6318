#pragma once

#include <span>
#include <string_view>
#include <vector>

struct stb_vorbis;

namespace engine {

struct StereoFrame {
  float left = 0, right = 0;
};

/// Reads one Ogg Vorbis file after another, inside working memory that it allocates once.
class OggDecoder {
 public:
  OggDecoder();
  OggDecoder(const OggDecoder&) = delete;
  OggDecoder& operator=(const OggDecoder&) = delete;

  /// `file` must outlive the reading. A file that cannot be read gives false, and then no frames.
  bool Open(std::string_view file);

  /// Fills the front of `frames` and returns how many it filled: 0 at the end. Mono goes to both sides.
  size_t Read(std::span<StereoFrame> frames);

  void Rewind();

 private:
  std::vector<char> _memory;
  stb_vorbis* _vorbis = nullptr;
};

}  // namespace engine
