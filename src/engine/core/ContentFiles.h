#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"

namespace engine {

/// The JSON files of the content, each read once. A path is relative to `content/` and has no ending.
class ContentFiles {
 public:
  /// Null when there is no such file. A file that does not parse is logged, once, and counts as missing.
  static const Json* Find(std::string_view path);
  /// The paths of all files under a folder, at any depth, sorted.
  static std::vector<std::string> List(std::string_view folder);
};

}  // namespace engine
