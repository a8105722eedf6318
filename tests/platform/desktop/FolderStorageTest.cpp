#include "platform/desktop/FolderStorage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <future>

#include "engine/store/SaveFiles.h"
#include "support/ExpectedLog.h"

namespace {

using namespace engine;
using namespace platform;

/// Takes a few bytes at a time, and fails one step: that one only, or every one from there on, as a crash would.
struct BreakingDisk : Disk {
  BreakingDisk(int brokenStep, bool isCrash) : brokenStep(brokenStep), isCrash(isCrash) {}

  bool Fails(char step) {
    const int index = static_cast<int>(steps.size());
    steps += step;
    errno = EIO;
    return isCrash ? index >= brokenStep : index == brokenStep;
  }
  int Open(const std::string& path, int flags) override { return Fails('o') ? -1 : Disk::Open(path, flags); }
  long Write(int file, std::string_view bytes) override {
    return Fails('w') ? -1 : Disk::Write(file, bytes.substr(0, 60));
  }
  int Sync(int file) override { return Fails('s') ? -1 : Disk::Sync(file); }
  int Rename(const std::string& from, const std::string& to) override {
    return Fails('r') ? -1 : Disk::Rename(from, to);
  }

  int brokenStep;
  bool isCrash;
  std::string steps;
};

struct FolderStorageTest : testing::Test {
  ~FolderStorageTest() override { std::filesystem::remove_all(folder); }

  const std::string folder = testing::TempDir() + "treadfire-storage-" + std::to_string(getpid());
  Disk disk;
};

TEST_F(FolderStorageTest, BreakingAnyStepOfASaveLeavesTheOldStateOrTheNew) {
  const SavedValues before = {{"coins", 500}, {"sword", 0}};
  const SavedValues after = {{"coins", 0}, {"sword", 1}};
  // For each of the two files: open, write in two pieces, sync, rename, then open and sync the folder.
  const std::string allSteps = "owwsrosowwsros";
  const int count = static_cast<int>(allSteps.size());

  for (const bool isCrash : {false, true}) {
    for (int step = 0; step <= count; ++step) {
      SCOPED_TRACE(testing::Message() << (isCrash ? "crash" : "failure") << " at step " << step);
      {
        FolderStorage storage(folder, disk);
        SaveFiles(storage).Write(before);
      }
      {
        BreakingDisk breaking(step, isCrash);
        FolderStorage storage(folder, breaking);
        SaveFiles files(storage);
        files.Write(after);
        files.Flush();
        EXPECT_EQ(files.TakeFailure().has_value(), step < count);
        if (step == count) EXPECT_EQ(breaking.steps, allSteps);
      }
      FolderStorage storage(folder, disk);
      EXPECT_EQ(SaveFiles(storage).Load().values, step <= static_cast<int>(allSteps.find('r')) ? before : after);
      const SavedValues lastGood = ReadSaveText(storage.Read(SaveFiles::kLastGood).value(), "");
      EXPECT_TRUE(lastGood == before || lastGood == after);
      EXPECT_FALSE(storage.Read("save.damaged-1.json"));
    }
  }
}

TEST_F(FolderStorageTest, AStalledDiskHoldsUpNoWriterAndEndsWithTheNewestState) {
  struct StalledDisk : Disk {
    int Sync(int) override {
      released.wait();
      ++syncs;
      return 0;
    }
    std::promise<void> release;
    std::future<void> released = release.get_future();
    int syncs = 0;
  } stalled;

  FolderStorage storage(folder, stalled);
  for (int i = 0; i < 100; ++i) {
    storage.Write("state", std::to_string(i));
    if (i == 97) storage.Write("log", "");
    storage.Append("log", std::to_string(i));
  }
  EXPECT_EQ(storage.Size("log"), 6u);
  EXPECT_FALSE(storage.TakeFailure("state"));
  stalled.release.set_value();
  EXPECT_EQ(storage.Read("state"), "99");
  EXPECT_EQ(storage.Read("log"), "979899");
  EXPECT_LE(stalled.syncs, 6);
}

TEST_F(FolderStorageTest, ALinkInTheFolderIsSetAsideAndNeverFollowed) {
  namespace fs = std::filesystem;
  const std::string outside = folder + "-outside";
  fs::create_directories(folder);
  const std::string planted[] = {"save.json", "save.last-good.json.new", "analytics.jsonl", "remote-config.json"};
  for (const std::string& name : planted) {
    std::ofstream(outside + "-" + name) << "{\"theirs\": 1}";
    fs::create_symlink(outside + "-" + name, fs::path(folder) / name);
  }
  {
    const support::ExpectedLog warning("never followed");
    FolderStorage storage(folder, disk);
    EXPECT_EQ(storage.Read("remote-config.json"), std::nullopt);
    EXPECT_EQ(storage.Size("analytics.jsonl"), 0u);
    SaveFiles files(storage);
    EXPECT_TRUE(files.Load().values.empty());
    files.Write({{"coins", 5}});
    storage.Append("analytics.jsonl", "ours\n");
    storage.Flush();
    EXPECT_FALSE(files.TakeFailure());
    EXPECT_EQ(storage.Read("analytics.jsonl"), "ours\n");
  }
  for (const std::string& name : planted) {
    SCOPED_TRACE(name);
    std::ifstream target(outside + "-" + name);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(target), {}), "{\"theirs\": 1}");
    EXPECT_TRUE(fs::is_symlink(fs::path(folder) / (name + ".damaged-1")));
    EXPECT_FALSE(fs::is_symlink(fs::path(folder) / name));
    fs::remove(outside + "-" + name);
  }
  FolderStorage storage(folder, disk);
  EXPECT_EQ(SaveFiles(storage).Load().values, (SavedValues{{"coins", 5}}));
}

TEST_F(FolderStorageTest, AFailedWriteSaysWhatThePlayerCanMend) {
  struct FullDisk : Disk {
    int Sync(int) override {
      errno = error;
      return -1;
    }
    int error = 0;
  } full;
  const struct {
    int error;
    const char* reason;
  } cases[] = {{ENOSPC, "the disk is full"},
               {EROFS, "the save folder cannot be written to"},
               {EACCES, "the save folder cannot be written to"},
               {EIO, "the disk failed (save.json.new: Input/output error)"}};
  for (const auto& test : cases) {
    full.error = test.error;
    FolderStorage storage(folder, full);
    storage.Write("save.json", "{}");
    storage.Flush();
    std::string reason = storage.TakeFailure("save.json").value_or("");
    if (const auto at = reason.find(folder + "/"); at != reason.npos) reason.erase(at, folder.size() + 1);
    EXPECT_EQ(reason, test.reason);
  }
}

TEST_F(FolderStorageTest, OnlyOneCopyHasTheFolderAtATime) {
  {
    FolderStorage first(folder, disk);
    first.Append("log", "abc");
    EXPECT_THROW(FolderStorage(folder, disk), std::runtime_error);
  }
  EXPECT_EQ(FolderStorage(folder, disk).Size("log"), 3u);
}

}  // namespace
