#include "engine/audio/Sound.h"

#include <cstdint>

#include "engine/audio/AudioSystem.h"

namespace engine {
namespace {

// Places in an Ogg page. The first page holds only the Vorbis identification header.
constexpr std::size_t kFramesSoFarAt = 6;
constexpr std::size_t kSegmentCountAt = 26;
constexpr std::size_t kSegmentSizesAt = 27;
constexpr std::size_t kSampleRateAt = 40;

/// Four bytes, the lowest first.
std::uint32_t NumberAt(std::string_view bytes, std::size_t at) {
  std::uint32_t number = 0;
  for (std::size_t i = 0; i < 4; ++i) number |= std::uint32_t{static_cast<std::uint8_t>(bytes[at + i])} << 8 * i;
  return number;
}

/// Walks the pages to the last one, which knows the length. 0 unless they fill the file exactly.
std::uint32_t CountFrames(std::string_view file) {
  while (file.size() > kSegmentCountAt && file.starts_with("OggS")) {
    const std::size_t segments = static_cast<std::uint8_t>(file[kSegmentCountAt]);
    std::size_t size = kSegmentSizesAt + segments;
    for (const char segment : file.substr(kSegmentSizesAt, segments)) size += static_cast<std::uint8_t>(segment);
    if (size >= file.size()) return size == file.size() ? NumberAt(file, kFramesSoFarAt) : 0;
    file.remove_prefix(size);
  }
  return 0;
}

}  // namespace

const Sound* Sound::Find(std::string_view path) { return AudioSystem::Shared().Load(path); }

Sound::Sound(std::string name, std::string file) : _name(std::move(name)), _file(std::move(file)) {
  if (_file.size() >= kSampleRateAt + 4) _sampleRate = static_cast<int>(NumberAt(_file, kSampleRateAt));
  if (_sampleRate > 0) _seconds = static_cast<double>(CountFrames(_file)) / _sampleRate;
}

}  // namespace engine
