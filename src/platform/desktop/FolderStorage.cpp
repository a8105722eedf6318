#include "platform/desktop/FolderStorage.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

int OpenFolder(const std::string& folder) {
  std::error_code failure;
  fs::create_directories(folder, failure);
  const int opened = failure ? -1 : open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (opened >= 0) return opened;
  throw std::runtime_error(
      fmt::format("cannot use the save folder {}: {}", folder, failure ? failure.message() : std::strerror(errno)));
}

/// A folder that the game may open but not write in, such as one of the system's, would lose all that is played.
void RequireRoomForFiles(int folder, const std::string& path) {
  constexpr const char* kProbe = "probe.tmp";
  unlinkat(folder, kProbe, 0);
  const int made = openat(folder, kProbe, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (made < 0) {
    throw std::runtime_error(
        fmt::format("cannot use the save folder {}: no file can be made in it ({})", path, std::strerror(errno)));
  }
  close(made);
  unlinkat(folder, kProbe, 0);
}

}  // namespace

FolderStorage::FolderStorage(std::string folder, Disk& disk)
    : _path(std::move(folder)), _disk(disk), _folder(OpenFolder(_path)) {
  // A file grown past the user's size limit would end the game by this signal, the change lost; ignored, the write
  // fails instead, and is told as one.
  std::signal(SIGXFSZ, SIG_IGN);
  // A file system that has no locks is no reason to refuse to play.
  if (flock(_folder.Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
    throw std::runtime_error(fmt::format("another copy of the game is using the save folder {}", _path));
  RequireRoomForFiles(_folder.Number(), _path);
  _writer = std::thread(&FolderStorage::Work, this);
}

FolderStorage::~FolderStorage() {
  {
    const std::lock_guard lock(_mutex);
    _isClosing = true;
  }
  _changed.notify_all();
  _writer.join();
  ReportWritersAsides();
}

std::string FolderStorage::DefaultFolder() {
  // A relative one would name another folder from each working directory, so it is passed over, as the XDG rule asks.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && fs::path(data).is_absolute())
    return fs::path(data) / "treadfire";
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/treadfire";
  throw std::runtime_error("there is no home folder to keep the save in; name a folder with --save-dir");
}

std::string FolderStorage::PathOf(std::string_view name) const { return fs::path(_path) / name; }

void FolderStorage::ReportAsides(const Disk::Asides& asides) {
  if (!asides.empty()) _sizes.clear();
  for (const std::string& aside : asides) {
    engine::Log::Warning("{} was {}, which the game never opens; it is set aside as {}",
                         fs::path(aside).stem().string(), Disk::KindOf(_folder.Number(), aside), aside);
  }
}

void FolderStorage::ReportWritersAsides() {
  Disk::Asides asides;
  {
    const std::lock_guard lock(_mutex);
    asides.swap(_writersAsides);
  }
  ReportAsides(asides);
}

std::optional<std::string> FolderStorage::Read(std::string_view name) {
  Flush();
  Disk::Asides asides;
  const Descriptor file(_disk.OpenFile(_folder.Number(), std::string(name), O_RDONLY, &asides));
  const int error = errno;
  ReportAsides(asides);
  if (!file.IsOpen() && error == ENOENT) return std::nullopt;
  const auto unreadable = [&](int reason) { return engine::UnreadableFile(PathOf(name), std::strerror(reason)); };
  if (!file.IsOpen()) throw unreadable(error);
  std::string bytes;
  char buffer[16 * 1024];
  for (ssize_t got; (got = read(file.Number(), buffer, sizeof buffer)) != 0;) {
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw unreadable(errno);
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  return bytes;
}

std::size_t FolderStorage::Size(std::string_view name) {
  if (const auto known = _sizes.find(name); known != _sizes.end()) return known->second;
  struct stat status {};
  const std::string file(name);
  const bool isFile =
      fstatat(_folder.Number(), file.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode);
  return _sizes[file] = isFile ? static_cast<std::size_t>(status.st_size) : 0;
}

bool FolderStorage::Rename(std::string_view from, std::string_view to) {
  Flush();
  _sizes.clear();
  return _disk.Rename(_folder.Number(), std::string(from), std::string(to)) == 0;
}

void FolderStorage::Write(std::string_view name, std::string_view bytes) {
  KnownSize(name) = bytes.size();
  Enqueue(name, bytes, false);
}

void FolderStorage::WriteAfter(std::string_view name, std::string_view bytes, std::string_view after) {
  KnownSize(name) = bytes.size();
  Enqueue(name, bytes, false, after);
}

void FolderStorage::Append(std::string_view name, std::string_view bytes) {
  const std::size_t size = Size(name) + bytes.size();
  KnownSize(name) = size;
  Enqueue(name, bytes, true);
}

std::size_t& FolderStorage::KnownSize(std::string_view name) {
  const auto known = _sizes.find(name);
  return known != _sizes.end() ? known->second : _sizes[std::string(name)];
}

void FolderStorage::Enqueue(std::string_view name, std::string_view bytes, bool isAppend, std::string_view after) {
  const std::lock_guard lock(_mutex);
  // A slow disk skips to the newest state instead of falling further and further behind. The newest keeps the place
  // of the one it replaces, so that no file waits for ever behind another.
  const auto waiting = std::next(_jobs.begin(), _jobs.empty() ? 0 : 1);
  auto job = std::find_if(waiting, _jobs.end(), [&](const Job& other) { return other.name == name; });
  if (job != _jobs.end() && isAppend) {
    job->bytes += bytes;
    return;
  }
  // A copy goes behind the write that it follows, which this round may have just added at the end.
  const auto isAfter = [&](const Job& other) { return !after.empty() && other.name == after; };
  if (job != _jobs.end() && std::any_of(std::next(job), _jobs.end(), isAfter)) {
    _jobs.splice(_jobs.end(), _jobs, job);
  } else if (job == _jobs.end()) {
    if (_doneJobs.empty()) _doneJobs.emplace_back();
    _jobs.splice(_jobs.end(), _doneJobs, job = _doneJobs.begin());
  }
  job->name = name;
  job->bytes = bytes;
  job->isAppend = isAppend;
  job->after = after;
  _changed.notify_all();
}

std::optional<std::string> FolderStorage::TakeFailure(std::string_view name) {
  ReportWritersAsides();
  const std::lock_guard lock(_mutex);
  const auto failure = _failures.find(name);
  if (failure == _failures.end()) return std::nullopt;
  return std::move(_failures.extract(failure).mapped());
}

void FolderStorage::Flush() {
  {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [&] { return _jobs.empty(); });
  }
  ReportWritersAsides();
}

void FolderStorage::Work() {
  std::unique_lock lock(_mutex);
  while (true) {
    _changed.wait(lock, [&] { return !_jobs.empty() || _isClosing; });
    if (_jobs.empty()) return;
    const Job& job = _jobs.front();
    const bool isDropped = !job.after.empty() && _failing.contains(job.after);
    lock.unlock();
    std::optional<std::string> failure;
    Disk::Asides asides;
    try {
      if (!isDropped) {
        (_disk.*(job.isAppend ? &Disk::AppendToFile : &Disk::ReplaceFile))(_folder.Number(), job.name, job.bytes,
                                                                           &asides);
      }
    } catch (const DiskFailure& error) {
      failure = PlainReason(error);
    } catch (const std::exception& error) {
      failure = error.what();
    }
    lock.lock();
    if (failure) {
      _failures[job.name] = *failure;
      _failing.insert(job.name);
    } else if (!isDropped) {
      _failing.erase(job.name);
    }
    _writersAsides.insert(_writersAsides.end(), asides.begin(), asides.end());
    _doneJobs.splice(_doneJobs.end(), _jobs, _jobs.begin());
    _changed.notify_all();
  }
}

std::string FolderStorage::PlainReason(const DiskFailure& failure) const {
  struct stat folder {};
  if (fstat(_folder.Number(), &folder) == 0 && folder.st_nlink == 0) return "the save folder has been removed";
  switch (failure.code().value()) {
    case ENOSPC:
    case EDQUOT:
      return "the disk is full";
    case EACCES:
    case EPERM:
      // A file that is there may forbid it itself, where the folder would allow it; but a folder that refuses changes
      // refuses every rename in it, whichever file is there.
      if (!failure.file.empty() && faccessat(_folder.Number(), ".", W_OK, AT_EACCESS) == 0 &&
          Disk::KindOf(_folder.Number(), failure.file) != "nothing")
        return fmt::format("the game may not change {}", failure.file);
      return "the save folder cannot be written to";
    case EROFS:
      return "the save folder cannot be written to";
    default:
      return fmt::format("the disk failed ({})", failure.code().message());
  }
}

}  // namespace platform
