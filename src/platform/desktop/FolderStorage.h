#pragma once

#include <condition_variable>
#include <list>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "engine/store/Storage.h"
#include "platform/desktop/Descriptor.h"
#include "platform/desktop/Disk.h"

namespace platform {

/// The player's files in a folder, written by a thread of their own. The folder is locked and held open for as long as
/// this lives, and every file is reached through it: if the folder is removed meanwhile, writing fails, and nothing
/// is ever written to another folder made at its path. The system drops the lock if the game crashes.
class FolderStorage final : public engine::Storage {
 public:
  /// Makes the folder if need be. Throws if that fails, if no file can be made in it, or if another copy of the game
  /// has it.
  FolderStorage(std::string folder, Disk& disk);
  /// Finishes the writes that are waiting.
  ~FolderStorage() override;

  /// The game's place among the user's data.
  static std::string DefaultFolder();

  std::optional<std::string> Read(std::string_view name) override;
  std::size_t Size(std::string_view name) override;
  bool Rename(std::string_view from, std::string_view to) override;
  void Write(std::string_view name, std::string_view bytes) override;
  void Append(std::string_view name, std::string_view bytes) override;
  void WriteAfter(std::string_view name, std::string_view bytes, std::string_view after) override;
  std::optional<std::string> TakeFailure(std::string_view name) override;
  void Flush() override;

 private:
  struct Job {
    std::string name;
    std::string bytes;
    bool isAppend = false;
    /// The file whose latest write this one waits for, and is dropped if it failed.
    std::string after;
  };

  /// For what is said to the player: the folder's path and the name.
  std::string PathOf(std::string_view name) const;
  /// Warns of what was moved out of the way of the player's files. On the main thread, where the log is.
  void ReportAsides(const Disk::Asides& asides);
  void ReportWritersAsides();
  std::size_t& KnownSize(std::string_view name);
  void Enqueue(std::string_view name, std::string_view bytes, bool isAppend, std::string_view after = {});
  void Work();
  /// What failed, as the player can mend it. On the writer's thread.
  std::string PlainReason(const DiskFailure& failure) const;

  const std::string _path;
  Disk& _disk;
  /// Also the lock.
  const Descriptor _folder;
  /// What the files will measure once the jobs are done.
  std::map<std::string, std::size_t, std::less<>> _sizes;

  /// Guards the fields below.
  std::mutex _mutex;
  std::condition_variable _changed;
  /// The first job is the one under way, and stays until it is done.
  std::list<Job> _jobs;
  /// Kept for their memory.
  std::list<Job> _doneJobs;
  std::map<std::string, std::string, std::less<>> _failures;
  /// The files whose latest write failed.
  std::set<std::string, std::less<>> _failing;
  Disk::Asides _writersAsides;
  bool _isClosing = false;

  std::thread _writer;
};

}  // namespace platform
