#pragma once

#include <emscripten/val.h>

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// A `Uint8Array` as it stands or a string as UTF-8; nothing for `undefined`.
inline std::optional<std::string> BytesOf(const emscripten::val& value) {
  if (value.isUndefined()) return std::nullopt;
  return value.as<std::string>();
}

/// A `Uint8Array` over our memory, which the page must copy before it returns.
inline emscripten::val ViewOf(std::string_view bytes) {
  return emscripten::val(
      emscripten::typed_memory_view(bytes.size(), reinterpret_cast<const unsigned char*>(bytes.data())));
}

}  // namespace platform
