#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The baked content as files under one folder.
class AssetFolder {
 public:
  explicit AssetFolder(std::string root) : _root(std::move(root)) {}
  /// The `assets` folder beside the running program, wherever that was started from.
  static AssetFolder BesideProgram();

  std::optional<std::string> Read(std::string_view path) const;
  std::vector<std::string> List(std::string_view folder) const;

 private:
  std::string _root;
};

}  // namespace platform
