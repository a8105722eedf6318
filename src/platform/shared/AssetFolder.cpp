/*
 * Reads and lists files under one root folder through the standard filesystem library. A file that
 * is missing or cut short comes back as nothing, never as partial bytes.
 */
#include "platform/shared/AssetFolder.h"

#include <filesystem>
#include <fstream>

namespace platform {

namespace fs = std::filesystem;

AssetFolder AssetFolder::BesideProgram() {
  return AssetFolder((fs::read_symlink("/proc/self/exe").parent_path() / "assets").string());
}

std::optional<std::string> AssetFolder::Read(std::string_view path) const {
  const fs::path file = fs::path(_root) / path;
  std::error_code failure;
  const auto size = fs::file_size(file, failure);
  if (failure) return std::nullopt;
  std::string bytes(size, '\0');
  std::ifstream stream(file, std::ios::binary);
  if (!stream.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  return bytes;
}

std::vector<std::string> AssetFolder::List(std::string_view folder) const {
  std::vector<std::string> paths;
  std::error_code missing;
  // A missing folder gives an end iterator, so the list is empty.
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(_root) / folder, missing)) {
    // Relative to the root, not to the folder asked for, so each path fits Read as it is.
    if (entry.is_regular_file()) paths.push_back(entry.path().lexically_relative(_root).generic_string());
  }
  return paths;
}

}  // namespace platform
