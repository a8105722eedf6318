#pragma once

#include <condition_variable>
#include <list>
#include <map>
#include <mutex>
#include <thread>

#include "engine/store/Storage.h"
#include "platform/desktop/Descriptor.h"
#include "platform/desktop/Disk.h"

namespace platform {

/// The player's files in a folder, written by a thread of their own. The folder is locked for as long as this lives;
/// the system drops the lock if the game crashes.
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
  std::optional<std::string> TakeFailure(std::string_view name) override;
  void Flush() override;

 private:
  struct Job {
    std::string name;
    std::string bytes;
    bool isAppend = false;
  };

  std::string PathOf(std::string_view name) const;
  /// Warns of what was moved out of the way of the player's files. On the main thread, where the log is.
  void ReportAsides(const Disk::Asides& asides);
  void ReportWritersAsides();
  std::size_t& KnownSize(std::string_view name);
  void Enqueue(std::string_view name, std::string_view bytes, bool isAppend);
  void Work();

  const std::string _folder;
  Disk& _disk;
  const Descriptor _lock;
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
  Disk::Asides _writersAsides;
  bool _isClosing = false;

  std::thread _writer;
};

}  // namespace platform
