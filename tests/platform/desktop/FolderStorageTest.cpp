#include "platform/desktop/FolderStorage.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>

#include <filesystem>
#include <fstream>
#include <future>

#include "engine/store/SaveFiles.h"
#include "support/ExpectedLog.h"
#include "support/Unchangeable.h"

namespace {

using namespace engine;
using namespace platform;

/// Takes a few bytes at a time, and fails one step: that one only, or every one from there on, as a crash would.
struct BreakingDisk : Disk {
  BreakingDisk(int brokenStep, bool isCrash) : brokenStep(brokenStep), isCrash(isCrash) {}

  // Notes the step before judging it, so its index is the number of steps noted earlier. With
  // brokenStep 4, a failure breaks the fifth step alone, while a crash breaks the fifth and all
  // that follow. errno is set even for a step that goes ahead, since it is read only after a -1.
  bool Fails(char step) {
    const int index = static_cast<int>(steps.size());
    steps += step;
    errno = EIO;
    return isCrash ? index >= brokenStep : index == brokenStep;
  }
  int Open(int folder, const std::string& name, int flags) override {
    return Fails('o') ? -1 : Disk::Open(folder, name, flags);
  }
  long Write(int file, std::string_view bytes) override {
    // At most 60 bytes go out per call, as a real write may also take less than it is given. The
    // storage has to go on with the rest, which gives the two writes per file that the save test
    // counts on.
    return Fails('w') ? -1 : Disk::Write(file, bytes.substr(0, 60));
  }
  int Sync(int file) override { return Fails('s') ? -1 : Disk::Sync(file); }
  int Rename(int folder, const std::string& from, const std::string& to) override {
    return Fails('r') ? -1 : Disk::Rename(folder, from, to);
  }

  int brokenStep;
  bool isCrash;
  std::string steps;
};

struct FolderStorageTest : testing::Test {
  // A folder locked against changes could not be emptied, so the lock is lifted first, even where
  // a test ended early. The tests of one process share the folder's name, so each has to leave
  // nothing to the next.
  ~FolderStorageTest() override {
    support::SetUnchangeable(folder, false);
    std::filesystem::remove_all(folder);
  }

  // The process id keeps test runs that go on side by side out of each other's folders.
  const std::string folder = testing::TempDir() + "treadfire-storage-" + std::to_string(getpid());
  Disk disk;
};

TEST_F(FolderStorageTest, BreakingAnyStepOfASaveLeavesTheOldStateOrTheNew) {
  const SavedValues before = {{"coins", 500}, {"sword", 0}};
  const SavedValues after = {{"coins", 0}, {"sword", 1}};
  // For each of the two files: open, write in two pieces, sync, rename, then sync the folder.
  const std::string allSteps = "owwsrsowwsrs";
  const int count = static_cast<int>(allSteps.size());

  for (const bool isCrash : {false, true}) {
    // The last round, with step equal to count, breaks nothing and shows that a whole save takes
    // exactly the steps listed.
    for (int step = 0; step <= count; ++step) {
      SCOPED_TRACE(testing::Message() << (isCrash ? "crash" : "failure") << " at step " << step);
      {
        // The block ends before the next storage opens the same folder. Nothing is flushed here,
        // so the test also relies on the storage finishing its writes as it is destroyed.
        FolderStorage storage(folder, disk);
        SaveFiles(storage).Write(before);
      }
      {
        BreakingDisk breaking(step, isCrash);
        FolderStorage storage(folder, breaking);
        SaveFiles files(storage);
        files.Write(after);
        files.Flush();
        // A broken step is reported even when the new save is already in place: at step 5 the
        // rename is done and only the sync of the folder fails.
        EXPECT_EQ(files.TakeFailure().has_value(), step < count);
        if (step == count) EXPECT_EQ(breaking.steps, allSteps);
      }
      FolderStorage storage(folder, disk);
      const SavedValues saved = SaveFiles(storage).Load().values;
      // The first 'r' is at index 4. If step 4 or an earlier one breaks, the save was never
      // renamed into place and the old state stands; from step 5 on the new one does.
      EXPECT_EQ(saved, step <= static_cast<int>(allSteps.find('r')) ? before : after);
      // A copy newer than the save would be passed over, and lost.
      const SavedValues lastGood = ReadSaveText(storage.Read(SaveFiles::kLastGood).value(), "");
      // At step 10, for example, the save is new while its copy's rename fails, so the copy still
      // holds the old state. The reverse, a new copy beside an old save, must not occur.
      EXPECT_TRUE(lastGood == before || (lastGood == after && saved == after));
      // A half-written draft must not pass for a damaged save and be set aside as one.
      EXPECT_FALSE(storage.Read("save.damaged-1.json"));
    }
  }
}

TEST_F(FolderStorageTest, AStalledDiskHoldsUpNoWriterAndEndsWithTheNewestState) {
  struct StalledDisk : Disk {
    int Sync(int) override {
      // Holds up the storage's work until the test sets the promise; after that every wait returns
      // at once.
      released.wait();
      ++syncs;
      return 0;
    }
    std::promise<void> release;
    std::future<void> released = release.get_future();
    int syncs = 0;
  } stalled;

  FolderStorage storage(folder, stalled);
  // The disk is released only after this loop, so a write that waited for it would hang the test
  // here.
  for (int i = 0; i < 100; ++i) {
    storage.Write("state", std::to_string(i));
    if (i == 97) storage.Write("log", "");
    storage.Append("log", std::to_string(i));
  }
  // Writing an empty log at 97 drops what came before, and "97", "98" and "99" then make six
  // bytes. Size has to count them although the disk is still stalled.
  EXPECT_EQ(storage.Size("log"), 6u);
  EXPECT_FALSE(storage.TakeFailure("state"));
  stalled.release.set_value();
  EXPECT_EQ(storage.Read("state"), "99");
  EXPECT_EQ(storage.Read("log"), "979899");
  // The loop makes 201 calls, so at most six syncs means that waiting writes are merged instead of
  // being carried out one by one.
  EXPECT_LE(stalled.syncs, 6);
}

TEST_F(FolderStorageTest, ACopyWaitsForTheWriteThatItFollowsAndIsDroppedIfThatFails) {
  // The first save stalls while the next round comes, and the second save then fails.
  struct StalledDisk : Disk {
    int Sync(int file) override {
      // Stalls the first sync alone, which is that of save "1", so both calls of the second round
      // arrive while it is still being written.
      if (syncs++ == 0) released.wait();
      return Disk::Sync(file);
    }
    int Rename(int folder, const std::string& from, const std::string& to) override {
      errno = ENOSPC;
      // The && counts renames to "save" only, so the copy's renames do not shift which save is the
      // second.
      return to == "save" && ++saves == 2 ? -1 : Disk::Rename(folder, from, to);
    }
    std::promise<void> release;
    std::future<void> released = release.get_future();
    int syncs = 0;
    int saves = 0;
  } stalled;

  FolderStorage storage(folder, stalled);
  for (const char* round : {"1", "2"}) {
    storage.Write("save", round);
    storage.WriteAfter("copy", round, "save");
  }
  stalled.release.set_value();
  storage.Flush();
  EXPECT_EQ(storage.TakeFailure("save"), "the disk is full");
  EXPECT_EQ(storage.Read("save"), "1");
  // Copy "1" was still waiting when copy "2" took its place, and copy "2" falls with save "2". So
  // there is no copy at all, rather than one that differs from the save.
  EXPECT_EQ(storage.Read("copy"), std::nullopt);
}

/// Puts something other than a plain file at the path. False if this system does not allow it.
bool Plant(const std::string& kind, const std::string& path, const std::string& outside) {
  namespace fs = std::filesystem;
  if (kind == "a link") {
    std::ofstream(outside) << "{\"theirs\": 1}";
    fs::create_symlink(outside, path);
  } else if (kind == "a pipe") {
    return mkfifo(path.c_str(), 0644) == 0;
  } else if (kind == "a device") {
    // Making a device node usually takes special rights; without them this gives false, and the
    // caller passes over the kind.
    return mknod(path.c_str(), S_IFCHR | 0644, makedev(1, 3)) == 0;
  } else if (kind == "a socket") {
    sockaddr_un address{.sun_family = AF_UNIX};
    // Leaves the last byte alone, so the zero from the initialiser still ends the path.
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    const Descriptor socket(::socket(AF_UNIX, SOCK_STREAM, 0));
    // Binding is what creates the file, and it stays in the folder after the socket is closed.
    return bind(socket.Number(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  } else {
    // The inner folder lets the test see later that the contents moved along with the folder.
    fs::create_directories(fs::path(path) / "theirs");
  }
  return true;
}

TEST_F(FolderStorageTest, WhatIsNoPlainFileIsSetAsideAndNeverOpened) {
  namespace fs = std::filesystem;
  // Covers a file that is loaded, a draft that a save writes first, a log that is appended to and
  // a file that is only read.
  const std::string planted[] = {"save.json", "save.last-good.json.new", "analytics.jsonl", "remote-config.json"};
  // These words serve three ends: they choose the branch in Plant, appear in the warning, and are
  // what Disk::KindOf answers. All three have to agree to the letter.
  for (const std::string kind : {"a link", "a pipe", "a socket", "a device", "a folder"}) {
    SCOPED_TRACE(kind);
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string outside = folder + "-outside";
    bool isPlanted = true;
    for (const std::string& name : planted) isPlanted = Plant(kind, fs::path(folder) / name, outside + name);
    if (!isPlanted) continue;
    const support::ExpectedLog warning(fmt::format("was {}, which the game never opens", kind));
    // A pipe with nobody at its other end would keep an open waiting for ever.
    auto done = std::async(std::launch::async, [&] {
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
    });
    if (done.wait_for(std::chrono::seconds(20)) == std::future_status::timeout) {
      ADD_FAILURE() << "the storage waits for ever on " << kind;
      // The destructor of a future from std::async waits for its thread, so returning would hang
      // as well. _Exit ends the process without running destructors.
      std::_Exit(1);
    }
    done.get();
    EXPECT_EQ(warning.Count(), std::size(planted));
    for (const std::string& name : planted) {
      SCOPED_TRACE(name);
      EXPECT_EQ(Disk::KindOf(AT_FDCWD, fs::path(folder) / (name + ".damaged-1")), kind);
      // The name is now free or belongs to a plain file of the game's own.
      EXPECT_NE(Disk::KindOf(AT_FDCWD, fs::path(folder) / name), kind);
      if (kind != "a link") continue;
      std::ifstream target(outside + name);
      // Writing through the link would have changed the file outside the folder, so its text must
      // be as it was planted.
      EXPECT_EQ(std::string(std::istreambuf_iterator<char>(target), {}), "{\"theirs\": 1}");
      fs::remove(outside + name);
    }
    EXPECT_TRUE(fs::exists(fs::path(folder) / "save.json.damaged-1" / "theirs") || kind != "a folder");
    FolderStorage storage(folder, disk);
    EXPECT_EQ(SaveFiles(storage).Load().values, (SavedValues{{"coins", 5}}));
  }
}

TEST_F(FolderStorageTest, ASaveThatCannotBeOpenedIsLeftAsItIs) {
  struct ForbiddingDisk : Disk {
    int Open(int folder, const std::string& name, int flags) override {
      errno = EACCES;
      return name == "save.json" ? -1 : Disk::Open(folder, name, flags);
    }
  } forbidding;
  {
    FolderStorage storage(folder, disk);
    SaveFiles(storage).Write({{"coins", 5597}});
  }
  {
    FolderStorage storage(folder, forbidding);
    // Loading has to throw here. Were the save taken for an empty one, the next write would
    // replace the 5597 coins.
    EXPECT_THAT([&] { SaveFiles(storage).Load(); },
                testing::ThrowsMessage<std::runtime_error>(testing::EndsWith(
                    "/save.json cannot be read (Permission denied); it is left as it is, and the game stops rather "
                    "than start anew")));
  }
  FolderStorage storage(folder, disk);
  EXPECT_EQ(SaveFiles(storage).Load().values, (SavedValues{{"coins", 5597}}));
  // Being refused is no sign of damage, so the save is not moved aside either.
  EXPECT_FALSE(storage.Read("save.damaged-1.json"));
}

/// Why writing the save failed, with the folder's path taken out.
std::string FailureOfASave(FolderStorage& storage, const std::string& folder) {
  storage.Write(SaveFiles::kSave, "{}");
  // The write is done in the background, so its failure is certain to be known only after the
  // flush.
  storage.Flush();
  std::string reason = storage.TakeFailure(SaveFiles::kSave).value_or("");
  // Cuts the folder and the slash after it, so that a message with a full path can be compared
  // with a fixed text. Without a failure the reason is empty and matches none of those expected.
  if (const auto at = reason.find(folder + "/"); at != reason.npos) reason.erase(at, folder.size() + 1);
  return reason;
}

TEST_F(FolderStorageTest, AFailedWriteSaysWhatThePlayerCanMend) {
  struct RefusingDisk : Disk {
    int Open(int folder, const std::string& name, int flags) override {
      errno = error;
      // Only drafts are refused; the storage can still open its folder and the files already in
      // it.
      return name.ends_with(".new") ? -1 : Disk::Open(folder, name, flags);
    }
    int error = 0;
  } refusing;
  const struct {
    int error;
    const char* reason;
  } cases[] = {{ENOSPC, "the disk is full"},
               {EROFS, "the save folder cannot be written to"},
               {EACCES, "the save folder cannot be written to"},
               {EIO, "the disk failed (Input/output error)"}};
  for (const auto& test : cases) {
    refusing.error = test.error;
    // A new storage for each case, so that no failure is carried over from the one before.
    FolderStorage storage(folder, refusing);
    EXPECT_EQ(FailureOfASave(storage, folder), test.reason);
  }
}

TEST_F(FolderStorageTest, ASaveThatMayNotBeReplacedIsNamedAndItsCopyIsNotWrittenAhead) {
  const std::string save = folder + "/" + SaveFiles::kSave;
  {
    FolderStorage storage(folder, disk);
    SaveFiles(storage).Write({{"coins", 3372}});
  }
  if (!support::SetUnchangeable(save, true)) GTEST_SKIP() << "this file system or user cannot lock a file";
  {
    FolderStorage storage(folder, disk);
    SaveFiles files(storage);
    files.Write({{"coins", 4372}});
    files.Flush();
    EXPECT_EQ(files.TakeFailure(), "the game may not change save.json");
  }
  // The fixture unlocks only the folder, so a save left locked could not be removed at the end.
  support::SetUnchangeable(save, false);
  FolderStorage storage(folder, disk);
  // The copy is still at 3372. At 4372 it would be newer than the save that it stands behind.
  EXPECT_EQ(ReadSaveText(storage.Read(SaveFiles::kLastGood).value(), ""), (SavedValues{{"coins", 3372}}));
}

TEST_F(FolderStorageTest, AFolderThatRefusesChangesIsNamedAsTheCause) {
  {
    FolderStorage storage(folder, disk);
    SaveFiles files(storage);
    files.Write({{"coins", 3372}});
    // The save must be finished before the draft is planted, or its own rename could carry the
    // draft away.
    files.Flush();
    // A draft left over from before, which could still be opened, though nothing in the folder may be renamed.
    std::ofstream(folder + "/save.json.new") << "{}";
    if (!support::SetUnchangeable(folder, true)) GTEST_SKIP() << "this file system or user cannot lock a folder";
    EXPECT_EQ(FailureOfASave(storage, folder), "the save folder cannot be written to");
  }
  // Unlocked before the folder is opened again, so that the last check sees only what the refused
  // save left behind.
  support::SetUnchangeable(folder, false);
  FolderStorage storage(folder, disk);
  EXPECT_EQ(SaveFiles(storage).Load().values, (SavedValues{{"coins", 3372}}));
}

/// Whether the leftover draft is locked against changes, or is another user's.
struct LeftoverDraftInStorage : FolderStorageTest, testing::WithParamInterface<bool> {};

TEST_P(LeftoverDraftInStorage, ThatMayNotBeWrittenHoldsUpNoSave) {
  namespace fs = std::filesystem;
  const bool isLocked = GetParam();
  const std::string draft = folder + "/save.json.new";
  // As one that another user's run left: it may not be opened, though the folder lets it be removed.
  struct ForbiddingDisk : Disk {
    int Open(int folder, const std::string& name, int flags) override {
      errno = EACCES;
      // Refuses the draft only while one is there. Once the storage has removed it, a new file of
      // that name opens as usual.
      return name == "save.json.new" && KindOf(folder, name) != "nothing" ? -1 : Disk::Open(folder, name, flags);
    }
  } forbidding;
  fs::create_directories(folder);
  std::ofstream(draft) << "theirs";
  if (isLocked && !support::SetUnchangeable(draft, true)) GTEST_SKIP() << "this file system or user cannot lock a file";
  {
    // A locked draft is refused by the system itself, so the plain disk will do.
    FolderStorage storage(folder, isLocked ? disk : forbidding);
    SaveFiles files(storage);
    // Saves twice, since the locked draft is still in the way the second time.
    for (const int coins : {4372, 5372}) {
      files.Write({{"coins", coins}});
      files.Flush();
      EXPECT_FALSE(files.TakeFailure());
      EXPECT_EQ(files.Load().values, (SavedValues{{"coins", coins}}));
    }
  }
  // The lock also keeps the draft from being removed, whereas the other user's draft is cleared
  // away.
  EXPECT_EQ(fs::exists(draft), isLocked);
  support::SetUnchangeable(draft, false);
  // Drafts under other names are put in place each time, as the usual one is.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 2 + isLocked);
}

INSTANTIATE_TEST_SUITE_P(FolderStorageTest, LeftoverDraftInStorage, testing::Bool(),
                         [](const auto& draft) { return draft.param ? "Locked" : "AnotherUsers"; });

TEST_F(FolderStorageTest, AFolderRemovedInPlayIsWrittenNoMoreAndOneMadeAtItsPathIsLeftAlone) {
  namespace fs = std::filesystem;
  FolderStorage first(folder, disk);
  SaveFiles files(first);
  files.Write({{"coins", 5647}});
  files.Flush();
  fs::remove_all(folder);
  {
    // Opens although the first storage is still alive, as that one holds the folder that was
    // removed and not its path.
    FolderStorage second(folder, disk);
    SaveFiles(second).Write({{"coins", 6650}});
    second.Flush();
    // The 100 coins and the log line must not land in the new folder, which now belongs to the
    // second storage.
    files.Write({{"coins", 100}});
    first.Append("analytics.jsonl", "{}\n");
    files.Flush();
    EXPECT_EQ(files.TakeFailure(), "the save folder has been removed");
    EXPECT_EQ(first.TakeFailure("analytics.jsonl"), "the save folder has been removed");
    // Reads must not reach across either: the first storage finds no save, although one now lies
    // at the same path.
    EXPECT_FALSE(first.Read(SaveFiles::kSave));
  }
  FolderStorage second(folder, disk);
  EXPECT_EQ(SaveFiles(second).Load().values, (SavedValues{{"coins", 6650}}));
  EXPECT_EQ(second.Size("analytics.jsonl"), 0u);
}

TEST_F(FolderStorageTest, OnlyOneCopyHasTheFolderAtATime) {
  {
    FolderStorage first(folder, disk);
    first.Append("log", "abc");
    EXPECT_THROW(FolderStorage(folder, disk), std::runtime_error);
  }
  EXPECT_EQ(FolderStorage(folder, disk).Size("log"), 3u);
}

TEST_F(FolderStorageTest, ARelativeDataFolderIsPassedOver) {
  const auto keep = [](const char* name) {
    // Copied into a string, because the pointer from getenv may not outlive the setenv calls
    // below.
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
  };
  const auto put = [](const char* name, const std::optional<std::string>& value) {
    // Unset and empty are different states of a variable, so an absent value is put back by
    // unsetting it.
    value ? setenv(name, value->c_str(), 1) : unsetenv(name);
  };
  const auto home = keep("HOME"), data = keep("XDG_DATA_HOME");
  setenv("HOME", "/home/player", 1);
  const struct {
    std::optional<std::string> data;
    const char* folder;
  } cases[] = {{"/data", "/data/treadfire"},
               {std::nullopt, "/home/player/.local/share/treadfire"},
               {"", "/home/player/.local/share/treadfire"},
               {"data", "/home/player/.local/share/treadfire"},
               {"./data", "/home/player/.local/share/treadfire"}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.data.value_or("unset"));
    put("XDG_DATA_HOME", test.data);
    EXPECT_EQ(FolderStorage::DefaultFolder(), test.folder);
  }
  // The environment belongs to the whole process, so later tests would otherwise see the made-up
  // home.
  put("HOME", home);
  put("XDG_DATA_HOME", data);
}

}  // namespace
