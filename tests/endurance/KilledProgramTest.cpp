#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>

#include "endurance/Seeds.h"
#include "endurance/VeteranSave.h"
#include "engine/core/Random.h"
#include "engine/store/SaveFiles.h"
#include "platform/desktop/Descriptor.h"
#include "platform/shared/AssetFolder.h"

namespace endurance {
namespace {

using namespace engine;
namespace fs = std::filesystem;

/// A launch stores this anew when it is missing, which gives the program a reason to save with nobody at the screen.
constexpr const char* kWrittenAtLaunch = "Game::FirstLogin";

fs::path Program() { return fs::read_symlink("/proc/self/exe").parent_path() / "treadfire"; }

/// The real program, with neither a display nor sound. It is killed when this ends.
class DoomedProgram {
 public:
  explicit DoomedProgram(const fs::path& folder) {
    inotify_add_watch(_changes.Number(), folder.c_str(), IN_CREATE | IN_MODIFY | IN_MOVED_TO);
    const std::string program = Program();
    // It must not outlive a test that crashes.
    const char* arguments[] = {"setpriv",      "--pdeathsig=KILL", program.c_str(), "--save-dir",
                               folder.c_str(), "--size",           "100x200",       nullptr};
    const char* environment[] = {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy", nullptr};
    if (posix_spawnp(&_process, arguments[0], nullptr, nullptr, const_cast<char**>(arguments),
                     const_cast<char**>(environment)) != 0) {
      throw std::runtime_error("cannot start " + program);
    }
  }
  DoomedProgram(const DoomedProgram&) = delete;
  ~DoomedProgram() {
    kill(_process, SIGKILL);
    int status = 0;
    waitpid(_process, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "it ended by itself";
  }

  /// Waits until files of the save have been created, written to or renamed that many times, or until a file has been
  /// renamed to `untilNamed`, which may have been seen by an earlier call. False if that stops first.
  bool AwaitChanges(int count, int quietSeconds, std::string_view untilNamed = {}) {
    // One read can take in a whole write, when this process is slow to wake.
    if (!untilNamed.empty() && _placed.contains(untilNamed)) return true;
    for (pollfd watch{_changes.Number(), POLLIN}; count > 0 && poll(&watch, 1, quietSeconds * 1000) > 0;) {
      alignas(inotify_event) char buffer[4096];
      const long size = read(_changes.Number(), buffer, sizeof buffer);
      for (long at = 0; at < size;) {
        const auto& event = *reinterpret_cast<const inotify_event*>(buffer + at);
        const std::string_view name = event.len > 0 ? event.name : "";
        count -= name.starts_with("save.");
        if (event.mask & IN_MOVED_TO) _placed.emplace(name);
        if (!untilNamed.empty() && _placed.contains(untilNamed)) count = 0;
        at += static_cast<long>(sizeof event + event.len);
      }
    }
    return count <= 0;
  }

 private:
  platform::Descriptor _changes{inotify_init1(IN_CLOEXEC)};
  std::set<std::string, std::less<>> _placed;
  pid_t _process = 0;
};

TEST(Endurance, TheProgramKilledWhileItSavesLeavesAWholeSave) {
  if (!fs::exists(Program())) GTEST_SKIP() << "./check builds the program for this";
  std::string pattern = fs::temp_directory_path() / "treadfire-XXXXXX";
  const fs::path folder = mkdtemp(pattern.data());
  SavedValues planted = VeteranSave();
  planted.erase(kWrittenAtLaunch);
  // Bulk, so that a write lasts long enough to be hit.
  planted["Ballast"] = std::string(1 << 17, 'x');

  std::array<int, 3> killsByFilesRenewed{};
  ForSeeds(Effort(2, 200), [&](std::uint64_t seed) {
    // Drafts that earlier kills have left stay where they are.
    for (const char* name : {SaveFiles::kSave, SaveFiles::kLastGood})
      std::ofstream(folder / name) << WriteSaveText(planted);
    {
      Random random(seed);
      DoomedProgram program(folder);
      // The limit only ends a hang. Each of the two files then takes up to three changes.
      ASSERT_TRUE(program.AwaitChanges(1, 180)) << "the program never saved";
      if (seed % 2 == 0) {
        // Aimed at the gap between the two files, so that every run has kills there, however the timing falls.
        ASSERT_TRUE(program.AwaitChanges(100, 10, SaveFiles::kSave)) << "the save was never put in place";
        usleep(random.Range(0, 64));
      } else {
        program.AwaitChanges(random.Range(0, 5), 1);
        usleep(random.Range(0, 1 << random.Range(0, 14)));
      }
    }
    int renewed = 0;
    for (const char* name : {SaveFiles::kSave, SaveFiles::kLastGood}) {
      const SavedValues found = ReadSaveText(platform::AssetFolder(folder).Read(name).value(), name);
      for (const char* key : {"Game::Stage::Current", "Game::Player::Name", "Ballast"}) {
        EXPECT_TRUE(found.at(key) == planted.at(key)) << key << " in " << name;
      }
      renewed += found.contains(kWrittenAtLaunch);
    }
    ++killsByFilesRenewed[renewed];
  });
  const auto [before, between, after] = killsByFilesRenewed;
  fmt::print("killed {} times before either file was replaced, {} between them, {} after both\n", before, between,
             after);
  // A kill between the two writes is the case that the last good copy exists for. Half of the aimed ones must land.
  const int aimed = (before + between + after) / 2;
  EXPECT_GE(between, std::max(1, (aimed + 1) / 2)) << "too few kills fell between the two writes";
  fs::remove_all(folder);
}

}  // namespace
}  // namespace endurance
