#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {

/// Unpacks a zlib stream and returns how many bytes it gave; 0 if it is damaged or too long.
std::size_t Inflate(std::string_view packed, std::span<std::uint8_t> bytes);

/// A PNG file of red, green, blue and alpha pixels, given from the top row down.
std::string EncodePng(std::span<const std::uint8_t> pixels, int width, int height);

}  // namespace engine
