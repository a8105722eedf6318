#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The system calls that writing a file is made of, each with its own result and `errno`. Tests break them one by one.
/// Only plain files are ever opened. Anything else that stands where a file should be (a symbolic link, a pipe, a
/// socket, a device, a folder) is moved aside, to `{path}.damaged-{n}`, and the file is made anew; so nothing is
/// followed and no open waits for another program.
class Disk {
 public:
  /// Where things that stood in the way were moved to.
  using Asides = std::vector<std::string>;

  virtual ~Disk() = default;

  virtual int Open(const std::string& path, int flags);
  virtual long Write(int file, std::string_view bytes);
  virtual int Sync(int file);
  virtual int Rename(const std::string& from, const std::string& to);

  /// Leaves the old file or the new one, wherever it stops. Both throw a `std::system_error` when a step fails. Each
  /// adds to `asides` where what stood in the way went, even when it fails later.
  void ReplaceFile(const std::string& path, std::string_view bytes, Asides* asides = nullptr);
  void AppendToFile(const std::string& path, std::string_view bytes, Asides* asides = nullptr);

  /// Opens a plain file, first moving whatever else is there out of the way. Adds to `asides` where that went.
  int OpenFile(const std::string& path, int flags, Asides* asides = nullptr);

  /// "a link", "a pipe" and so on, for telling the player what was found.
  static std::string KindOf(const std::string& path);

 private:
  /// -1 if what is there is no plain file, even if it could be opened.
  int OpenPlain(const std::string& path, int flags);
  /// Whether something other than a plain file is there. Keeps `errno`.
  static bool IsInTheWay(const std::string& path);
  bool MoveAside(const std::string& path, Asides* asides);
  bool WriteAll(int file, std::string_view bytes);
};

}  // namespace platform
