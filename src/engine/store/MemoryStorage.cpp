/*
 * Keeps files as strings in a map and can be switched to refuse changes. A refused write or append
 * leaves the files as they were and notes the name, which `TakeFailure` then reports once.
 */
#include "engine/store/MemoryStorage.h"

namespace engine {

std::optional<std::string> MemoryStorage::Read(std::string_view name) {
  const auto file = files.find(name);
  return file != files.end() ? std::optional(file->second) : std::nullopt;
}

// A missing file and an empty one both give 0; `Read` tells them apart.
std::size_t MemoryStorage::Size(std::string_view name) {
  const auto file = files.find(name);
  return file != files.end() ? file->second.size() : 0;
}

bool MemoryStorage::Rename(std::string_view from, std::string_view to) {
  const auto file = files.find(from);
  if (_isBroken || file == files.end()) return false;
  // Taken out before the target is assigned, so renaming a file to its own name keeps its bytes.
  // An existing target is replaced.
  std::string bytes = std::move(files.extract(file).mapped());
  files[std::string(to)] = std::move(bytes);
  return true;
}

void MemoryStorage::Write(std::string_view name, std::string_view bytes) {
  if (Accepts(name)) Open(name) = bytes;
}

void MemoryStorage::Append(std::string_view name, std::string_view bytes) {
  if (Accepts(name)) Open(name) += bytes;
}

std::optional<std::string> MemoryStorage::TakeFailure(std::string_view name) {
  const auto failed = _failed.find(name);
  if (failed == _failed.end()) return std::nullopt;
  // Repeated failures of one name count as one until taken here.
  _failed.erase(failed);
  if (!_reason.empty()) return _reason;
  return "the storage cannot be written to";
}

std::string& MemoryStorage::Open(std::string_view name) {
  const auto file = files.find(name);
  return file != files.end() ? file->second : files[std::string(name)];
}

bool MemoryStorage::Accepts(std::string_view name) {
  if (_isBroken) _failed.emplace(name);
  return !_isBroken;
}

}  // namespace engine
