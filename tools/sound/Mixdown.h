#pragma once

#include <filesystem>

#include "Synth.h"

namespace baker {

/// The finished sound: tracks balanced, reverberated, brought to the recipe's level and kept under the ceiling.
/// `scratch` is the stem of the temporary files.
Audio MixDown(const Recipe& recipe, const std::filesystem::path& scratch);

}  // namespace baker
