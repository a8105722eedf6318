#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// A file that is there but that the game may not or cannot read, which says nothing of what it holds.
class UnreadableFile : public std::runtime_error {
 public:
  UnreadableFile(const std::string& path, const std::string& reason)
      : std::runtime_error(path + " cannot be read (" + reason + ")") {}
};

/// The player's files, by plain name: the save and what lies beside it. `Write` and `Append` return at once and are
/// carried out in order; every later call sees their effect. The other calls may wait for the disk.
class Storage {
 public:
  virtual ~Storage() = default;

  /// Nothing if there is no such file. Throws an `UnreadableFile` for one that is there but cannot be read.
  virtual std::optional<std::string> Read(std::string_view name) = 0;
  /// 0 if there is no such file. Only the first call for a name may wait.
  virtual std::size_t Size(std::string_view name) = 0;
  /// Replaces any file called `to`. False if nothing was moved.
  virtual bool Rename(std::string_view from, std::string_view to) = 0;

  /// Replaces the file whole or not at all, even if the power fails.
  virtual void Write(std::string_view name, std::string_view bytes) = 0;
  virtual void Append(std::string_view name, std::string_view bytes) = 0;
  /// As `Write`, for a copy that must never be newer than the file it copies: it is carried out after the latest write
  /// to `after`, and dropped if that one fails. The default suits a storage whose writes between two frames are kept or
  /// lost together.
  virtual void WriteAfter(std::string_view name, std::string_view bytes, [[maybe_unused]] std::string_view after) {
    Write(name, bytes);
  }
  /// Why a write to this file has failed, if one has since the last call. Never waits.
  virtual std::optional<std::string> TakeFailure(std::string_view name) = 0;
  /// Waits until every write has been carried out or has failed.
  virtual void Flush() = 0;
};

}  // namespace engine
