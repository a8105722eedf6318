#pragma once

#include <filesystem>

#include "Synth.h"

// The work handed to sox and oggenc. A program that is missing or fails throws `std::runtime_error`.
namespace baker {

enum class Room { Small, Hall };

/// The reverberation alone, as long as `audio`. `scratch` is the stem of the temporary files.
Audio Reverberate(const Audio& audio, Room room, const std::filesystem::path& scratch);

/// Writes Ogg Vorbis: music in stereo, an effect in mono.
void Encode(const Audio& audio, bool isMusic, const std::filesystem::path& file);

}  // namespace baker
