#include "platform/desktop/Disk.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/desktop/Descriptor.h"

namespace platform {
namespace {

void Require(bool isDone, const std::string& path) {
  if (!isDone) throw std::system_error(errno, std::generic_category(), path);
}

}  // namespace

int Disk::Open(const std::string& path, int flags) { return open(path.c_str(), flags | O_CLOEXEC, 0644); }
long Disk::Write(int file, std::string_view bytes) { return write(file, bytes.data(), bytes.size()); }
int Disk::Sync(int file) { return fsync(file); }
int Disk::Rename(const std::string& from, const std::string& to) { return std::rename(from.c_str(), to.c_str()); }

bool Disk::WriteAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const long written = Write(file, bytes);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

std::string Disk::KindOf(const std::string& path) {
  struct stat status {};
  if (lstat(path.c_str(), &status) != 0) return "nothing";
  if (S_ISLNK(status.st_mode)) return "a link";
  if (S_ISFIFO(status.st_mode)) return "a pipe";
  if (S_ISSOCK(status.st_mode)) return "a socket";
  if (S_ISDIR(status.st_mode)) return "a folder";
  if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode)) return "a device";
  return "a file";
}

bool Disk::IsInTheWay(const std::string& path) {
  const int error = errno;
  struct stat status {};
  const bool isInTheWay = lstat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode);
  errno = error;
  return isInTheWay;
}

int Disk::OpenPlain(const std::string& path, int flags) {
  // Without O_NONBLOCK a pipe waits for a program at its other end, and a device for its hardware.
  const int opened = Open(path, flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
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

bool Disk::MoveAside(const std::string& path, Asides* asides) {
  std::string spare;
  std::error_code unknown;
  int number = 0;
  do {
    spare = fmt::format("{}.damaged-{}", path, ++number);
  } while (std::filesystem::symlink_status(spare, unknown).type() != std::filesystem::file_type::not_found);
  if (Rename(path, spare) != 0) return false;
  if (asides) asides->push_back(spare);
  return true;
}

int Disk::OpenFile(const std::string& path, int flags, Asides* asides) {
  const int opened = OpenPlain(path, flags);
  if (opened >= 0 || !IsInTheWay(path)) return opened;
  return MoveAside(path, asides) ? OpenPlain(path, flags) : -1;
}

void Disk::ReplaceFile(const std::string& path, std::string_view bytes, Asides* asides) {
  const std::string draft = path + ".new";
  const Descriptor file(OpenFile(draft, O_WRONLY | O_CREAT | O_TRUNC, asides));
  Require(file.IsOpen() && WriteAll(file.Number(), bytes) && Sync(file.Number()) == 0, draft);
  // A rename would silently replace a link or a pipe, and cannot replace a folder.
  Require(!IsInTheWay(path) || MoveAside(path, asides), path);
  Require(Rename(draft, path) == 0, path);

  // The new name is only safe once the folder is on the disk too. Some file systems have no such step.
  const std::string parent = std::filesystem::path(path).parent_path();
  const Descriptor folder(Open(parent, O_RDONLY | O_DIRECTORY));
  Require(folder.IsOpen() && (Sync(folder.Number()) == 0 || errno == EINVAL), parent);
}

void Disk::AppendToFile(const std::string& path, std::string_view bytes, Asides* asides) {
  const Descriptor file(OpenFile(path, O_WRONLY | O_CREAT | O_APPEND, asides));
  Require(file.IsOpen() && WriteAll(file.Number(), bytes), path);
}

}  // namespace platform
