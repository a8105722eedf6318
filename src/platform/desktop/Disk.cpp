#include "platform/desktop/Disk.h"

#include <fcntl.h>
#include <fmt/core.h>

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

int Disk::OpenFile(const std::string& path, int flags, std::string* aside) {
  const int opened = Open(path, flags | O_NOFOLLOW);
  if (opened >= 0 || errno != ELOOP) return opened;
  std::string spare;
  std::error_code unknown;
  int number = 0;
  do {
    spare = fmt::format("{}.damaged-{}", path, ++number);
  } while (std::filesystem::symlink_status(spare, unknown).type() != std::filesystem::file_type::not_found);
  if (Rename(path, spare) != 0) return -1;
  if (aside) *aside = spare;
  return Open(path, flags | O_NOFOLLOW);
}

void Disk::ReplaceFile(const std::string& path, std::string_view bytes) {
  const std::string draft = path + ".new";
  const Descriptor file(OpenFile(draft, O_WRONLY | O_CREAT | O_TRUNC));
  Require(file.IsOpen() && WriteAll(file.Number(), bytes) && Sync(file.Number()) == 0, draft);
  Require(Rename(draft, path) == 0, path);

  // The new name is only safe once the folder is on the disk too. Some file systems have no such step.
  const std::string parent = std::filesystem::path(path).parent_path();
  const Descriptor folder(Open(parent, O_RDONLY | O_DIRECTORY));
  Require(folder.IsOpen() && (Sync(folder.Number()) == 0 || errno == EINVAL), parent);
}

void Disk::AppendToFile(const std::string& path, std::string_view bytes) {
  const Descriptor file(OpenFile(path, O_WRONLY | O_CREAT | O_APPEND));
  Require(file.IsOpen() && WriteAll(file.Number(), bytes), path);
}

}  // namespace platform
