#pragma once

#include <string>
#include <string_view>

namespace menu {

/// The text with `value` in place of every `placeholder`.
inline std::string FillIn(std::string text, std::string_view placeholder, std::string_view value) {
  for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size())) {
    text.replace(at, placeholder.size(), value);
  }
  return text;
}

}  // namespace menu
