#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace baker {

/// Red, green, blue and alpha, premultiplied.
using Pixel = std::array<std::uint8_t, 4>;

/// A picture as `Coding::Indexed`, in as few colours as it needs and at most 256. Flat areas and gradients get most of
/// them, since banding shows there; the soft pixels along an edge make do with a rough match.
std::vector<std::uint8_t> Quantize(const std::vector<Pixel>& pixels, int width);

}  // namespace baker
