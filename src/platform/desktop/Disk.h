#pragma once

#include <string>
#include <string_view>

namespace platform {

/// The system calls that writing a file is made of, each with its own result and `errno`. Tests break them one by one.
/// A file is never reached through a symbolic link: one that stands where a file should be is moved aside, to
/// `{path}.damaged-{n}`, and the file is made anew.
class Disk {
 public:
  virtual ~Disk() = default;

  virtual int Open(const std::string& path, int flags);
  virtual long Write(int file, std::string_view bytes);
  virtual int Sync(int file);
  virtual int Rename(const std::string& from, const std::string& to);

  /// Leaves the old file or the new one, wherever it stops. Both throw a `std::system_error` when a step fails.
  void ReplaceFile(const std::string& path, std::string_view bytes);
  void AppendToFile(const std::string& path, std::string_view bytes);

  /// Opens a file without following a link, moving a link out of the way first. Sets `aside` to where it went.
  int OpenFile(const std::string& path, int flags, std::string* aside = nullptr);

 private:
  bool WriteAll(int file, std::string_view bytes);
};

}  // namespace platform
