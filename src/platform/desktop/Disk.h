#pragma once

#include <string>
#include <string_view>

namespace platform {

/// The system calls that writing a file is made of, each with its own result and `errno`. Tests break them one by one.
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

 private:
  bool WriteAll(int file, std::string_view bytes);
};

}  // namespace platform
