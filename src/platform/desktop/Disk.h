#pragma once

#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace platform {

/// A step of writing that failed, and the file in the folder that it failed on: empty for the folder itself.
class DiskFailure : public std::system_error {
 public:
  DiskFailure(int error, const std::string& file)
      : std::system_error(error, std::generic_category(), file), file(file) {}

  std::string file;
};

/// The system calls that writing a file is made of, each with its own result and `errno`. Tests break them one by one.
/// Every file is named within a folder that is open, so whatever is done to the folder's path meanwhile, the files stay
/// in the folder that was opened. Only plain files are ever opened. Anything else that stands where a file should be (a
/// symbolic link, a pipe, a socket, a device, a folder) is moved aside, to `{name}.damaged-{n}`, and the file is made
/// anew; so nothing is followed and no open waits for another program.
class Disk {
 public:
  /// Where things that stood in the way were moved to, by name.
  using Asides = std::vector<std::string>;

  virtual ~Disk() = default;

  virtual int Open(int folder, const std::string& name, int flags);
  virtual long Write(int file, std::string_view bytes);
  virtual int Sync(int file);
  virtual int Rename(int folder, const std::string& from, const std::string& to);
  virtual int Remove(int folder, const std::string& name);

  /// Leaves the old file or the new one, wherever it stops. Both throw a `DiskFailure` when a step fails. Each adds to
  /// `asides` where what stood in the way went, even when it fails later. Neither writes into a file that has another
  /// name too: appending to one replaces it with a copy of its own.
  void ReplaceFile(int folder, const std::string& name, std::string_view bytes, Asides* asides = nullptr);
  void AppendToFile(int folder, const std::string& name, std::string_view bytes, Asides* asides = nullptr);

  /// Opens a plain file, first moving whatever else is there out of the way. Adds to `asides` where that went.
  int OpenFile(int folder, const std::string& name, int flags, Asides* asides = nullptr);

  /// "a link", "a pipe" and so on, for telling the player what was found; "nothing" if nothing is there. `folder` may
  /// be `AT_FDCWD`, for a path.
  static std::string KindOf(int folder, const std::string& name);

 private:
  /// -1 if what is there is no plain file, even if it could be opened.
  int OpenPlain(int folder, const std::string& name, int flags);
  /// A draft of the file, made anew: what is left over at its name is removed first, or where it cannot be, passed
  /// over for a name of its own.
  int OpenDraft(int folder, const std::string& name, std::string& draft, Asides* asides);
  bool MoveAside(int folder, const std::string& name, Asides* asides);
  bool WriteAll(int file, std::string_view bytes);
};

}  // namespace platform
