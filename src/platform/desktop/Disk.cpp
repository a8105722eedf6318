#include "platform/desktop/Disk.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>

#include <cstdio>

#include "platform/desktop/Descriptor.h"

namespace platform {
namespace {

void Require(bool isDone, const std::string& file) {
  if (!isDone) throw DiskFailure(errno, file);
}

/// Whether anything at all is there. Keeps `errno`.
bool IsThere(int folder, const std::string& name) {
  const int error = errno;
  struct stat status {};
  const bool isThere = fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0;
  errno = error;
  return isThere;
}

/// Whether something other than a plain file is there. Keeps `errno`.
bool IsInTheWay(int folder, const std::string& name) {
  const int error = errno;
  struct stat status {};
  const bool isInTheWay = fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(status.st_mode);
  errno = error;
  return isInTheWay;
}

}  // namespace

int Disk::Open(int folder, const std::string& name, int flags) {
  return openat(folder, name.c_str(), flags | O_CLOEXEC, 0644);
}
long Disk::Write(int file, std::string_view bytes) { return write(file, bytes.data(), bytes.size()); }
int Disk::Sync(int file) { return fsync(file); }
int Disk::Rename(int folder, const std::string& from, const std::string& to) {
  return renameat(folder, from.c_str(), folder, to.c_str());
}
int Disk::Remove(int folder, const std::string& name) { return unlinkat(folder, name.c_str(), 0); }

bool Disk::WriteAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const long written = Write(file, bytes);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

std::string Disk::KindOf(int folder, const std::string& name) {
  struct stat status {};
  if (fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) return "nothing";
  if (S_ISLNK(status.st_mode)) return "a link";
  if (S_ISFIFO(status.st_mode)) return "a pipe";
  if (S_ISSOCK(status.st_mode)) return "a socket";
  if (S_ISDIR(status.st_mode)) return "a folder";
  if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode)) return "a device";
  return "a file";
}

int Disk::OpenPlain(int folder, const std::string& name, int flags) {
  // Without O_NONBLOCK a pipe waits for a program at its other end, and a device for its hardware.
  const int opened = Open(folder, name, flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
  if (opened < 0) return -1;
  struct stat status {};
  if (fstat(opened, &status) == 0 && S_ISREG(status.st_mode) &&
      fcntl(opened, F_SETFL, fcntl(opened, F_GETFL) & ~O_NONBLOCK) == 0) {
    return opened;
  }
  close(opened);
  errno = ENXIO;
  return -1;
}

bool Disk::MoveAside(int folder, const std::string& name, Asides* asides) {
  std::string spare;
  int number = 0;
  do {
    spare = fmt::format("{}.damaged-{}", name, ++number);
  } while (IsThere(folder, spare));
  if (Rename(folder, name, spare) != 0) return false;
  if (asides) asides->push_back(spare);
  return true;
}

int Disk::OpenFile(int folder, const std::string& name, int flags, Asides* asides) {
  const int opened = OpenPlain(folder, name, flags);
  if (opened >= 0 || !IsInTheWay(folder, name)) return opened;
  return MoveAside(folder, name, asides) ? OpenPlain(folder, name, flags) : -1;
}

int Disk::OpenDraft(int folder, const std::string& name, std::string& draft, Asides* asides) {
  // Only a file made here and now is written: a leftover draft may be a link to a file elsewhere. One that cannot be
  // removed, such as one locked against changes, is passed over for a name of its own. Each name that is passed over
  // holds such a file, so this ends.
  for (int number = 0;; ++number) {
    draft = number == 0 ? name + ".new" : fmt::format("{}.new-{}", name, number);
    if (IsInTheWay(folder, draft)) {
      MoveAside(folder, draft, asides);
    } else {
      Remove(folder, draft);
    }
    const int opened = OpenPlain(folder, draft, O_WRONLY | O_CREAT | O_EXCL);
    if (opened >= 0 || !IsThere(folder, draft)) return opened;
  }
}

void Disk::ReplaceFile(int folder, const std::string& name, std::string_view bytes, Asides* asides) {
  std::string draft;
  const Descriptor file(OpenDraft(folder, name, draft, asides));
  Require(file.IsOpen() && WriteAll(file.Number(), bytes) && Sync(file.Number()) == 0, draft);
  // A rename would silently replace a link or a pipe, and cannot replace a folder.
  Require(!IsInTheWay(folder, name) || MoveAside(folder, name, asides), name);
  Require(Rename(folder, draft, name) == 0, name);
  // The new name is only safe once the folder is on the disk too. Some file systems have no such step.
  Require(Sync(folder) == 0 || errno == EINVAL, "");
}

void Disk::AppendToFile(int folder, const std::string& name, std::string_view bytes, Asides* asides) {
  const Descriptor file(OpenFile(folder, name, O_RDWR | O_CREAT | O_APPEND, asides));
  Require(file.IsOpen(), name);
  struct stat status {};
  Require(fstat(file.Number(), &status) == 0, name);
  if (status.st_nlink <= 1) return Require(WriteAll(file.Number(), bytes), name);
  // A file with another name too, as a backup made of links has, is shared: appended to, the other would change. It is
  // copied to a file of its own instead.
  std::string copy;
  char buffer[16 * 1024];
  for (long got; (got = pread(file.Number(), buffer, sizeof buffer, static_cast<off_t>(copy.size()))) != 0;) {
    if (got < 0 && errno == EINTR) continue;
    Require(got > 0, name);
    copy.append(buffer, static_cast<std::size_t>(got));
  }
  ReplaceFile(folder, name, copy.append(bytes), asides);
}

}  // namespace platform
