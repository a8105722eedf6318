#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include "endurance/VeteranSave.h"
#include "engine/core/Json.h"
#include "engine/store/SaveFiles.h"
#include "platform/shared/AssetFolder.h"
#include "support/Unchangeable.h"

namespace endurance {
namespace {

using namespace engine;
namespace fs = std::filesystem;

fs::path Program() { return fs::read_symlink("/proc/self/exe").parent_path() / "treadfire"; }

/// A launch stores this anew when it is missing, which gives the program a reason to save with nobody at the screen.
constexpr const char* kWrittenAtLaunch = "Game::FirstLogin";
/// Runs the program as nobody, for whom the files of root are another user's.
const std::vector<std::string> kAsNobody = {"--reuid=65534", "--regid=65534", "--clear-groups"};

/// Whether `isDone` came true within the time.
template <class Condition>
bool Await(double seconds, Condition isDone) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!isDone() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  return isDone();
}

/// The real program, with neither a display nor sound, run by setpriv with `privileges`, and by prlimit with `limits`
/// if there are any. What it says goes to a file beside the temporary folder. It is killed when this ends, if it has
/// not ended by then.
class Launched {
 public:
  Launched(const fs::path& folder, const fs::path& temporary, const std::vector<std::string>& privileges = {},
           const std::vector<std::string>& limits = {})
      : _errors(temporary.string() + "-errors") {
    std::vector<std::string> words;
    if (!limits.empty()) words.emplace_back("prlimit");
    words.insert(words.end(), limits.begin(), limits.end());
    words.insert(words.end(), {"setpriv", "--pdeathsig=KILL"});
    words.insert(words.end(), privileges.begin(), privileges.end());
    for (const char* word : {"--save-dir", folder.c_str(), "--size", "100x200"}) words.emplace_back(word);
    words.insert(words.begin() + static_cast<long>(words.size()) - 4, Program());
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    // What the video driver keeps when the program stops early is no leak of ours.
    const char* environment[] = {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0",
                                 nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, _errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int failure =
        posix_spawnp(&_process, arguments[0], &actions, nullptr, arguments.data(), const_cast<char**>(environment));
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0) throw std::runtime_error("cannot start " + Program().string());
  }
  Launched(const Launched&) = delete;
  ~Launched() {
    if (!_status) kill(_process, SIGKILL);
    if (!_status) waitpid(_process, nullptr, 0);
    fs::remove(_errors);
  }

  /// How it ended, if it did within the time.
  std::optional<int> AwaitEnd(double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (int status = 0; !_status && std::chrono::steady_clock::now() < deadline;) {
      if (waitpid(_process, &status, WNOHANG) == _process) _status = status;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return _status;
  }
  void Signal(int number) const { kill(_process, number); }
  std::string Errors() const {
    std::ifstream said(_errors);
    return {std::istreambuf_iterator<char>(said), {}};
  }

 private:
  std::string _errors;
  pid_t _process = 0;
  std::optional<int> _status;
};

struct StrangeSaveFolder : testing::Test {
  void SetUp() override {
    if (!fs::exists(Program())) GTEST_SKIP() << "./check builds the program for this";
  }
  ~StrangeSaveFolder() override {
    for (const char* name : {SaveFiles::kSave, "save.json.new"}) support::SetUnchangeable(folder / name, false);
    fs::remove_all(folder);
  }

  /// Plants a save, and the same as its last good copy, that lacks what a launch writes.
  void Plant(const std::string& whose) const {
    for (const char* name : {SaveFiles::kSave, SaveFiles::kLastGood})
      std::ofstream(folder / name) << WriteSaveText({{"Whose", whose}});
  }
  SavedValues Found(const char* name) const {
    return ReadSaveText(platform::AssetFolder(folder).Read(name).value_or(""), name);
  }

  static fs::path MakeFolder() {
    std::string pattern = fs::temp_directory_path() / "treadfire-XXXXXX";
    return mkdtemp(pattern.data());
  }

  const fs::path folder = MakeFolder();
};

bool EndsWith(const std::optional<int>& status, int code) {
  return status && WIFEXITED(*status) && WEXITSTATUS(*status) == code;
}

TEST_F(StrangeSaveFolder, APipeInItHoldsUpNeitherTheSaveNorTheQuit) {
  ASSERT_EQ(mkfifo((folder / "analytics.jsonl").c_str(), 0644), 0);
  Launched program(folder, folder);
  // A launch stores something anew, and so saves with nobody at the screen.
  for (int tenth = 0; tenth < 300 && !fs::exists(folder / SaveFiles::kSave); ++tenth) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  EXPECT_TRUE(fs::exists(folder / SaveFiles::kSave)) << "it never saved";
  program.Signal(SIGTERM);
  EXPECT_TRUE(EndsWith(program.AwaitEnd(30), 0)) << "it did not quit\n" << program.Errors();
  EXPECT_EQ(fs::status(folder / "analytics.jsonl.damaged-1").type(), fs::file_type::fifo);
  EXPECT_EQ(fs::status(folder / "analytics.jsonl").type(), fs::file_type::regular);
}

TEST_F(StrangeSaveFolder, OneInWhichNoFileCanBeMadeIsRefusedAtTheStart) {
  Launched program("/proc/self", folder);
  EXPECT_TRUE(EndsWith(program.AwaitEnd(60), 1));
  EXPECT_EQ(program.Errors(),
            "treadfire: cannot use the save folder /proc/self: no file can be made in it (No such "
            "file or directory)\n");
}

TEST_F(StrangeSaveFolder, ASaveThatCannotBeReadStopsTheGameAndIsLeftAsItIs) {
  const std::string save = WriteSaveText(VeteranSave());
  std::ofstream(folder / SaveFiles::kSave) << save;
  fs::permissions(folder / SaveFiles::kSave, fs::perms::none);
  // Root reads what it likes, so the program then runs as nobody, in a folder that it may write in.
  std::vector<std::string> asNobody;
  if (geteuid() == 0) {
    asNobody = kAsNobody;
    fs::permissions(folder, fs::perms::all);
  }
  Launched program(folder, folder, asNobody);
  EXPECT_TRUE(EndsWith(program.AwaitEnd(60), 1));
  EXPECT_EQ(program.Errors(), fmt::format("treadfire: the save {}/save.json cannot be read (Permission denied); it is "
                                          "left as it is, and the game stops rather than start anew\n",
                                          folder.string()));
  fs::permissions(folder / SaveFiles::kSave, fs::perms::owner_read);
  EXPECT_EQ(platform::AssetFolder(folder).Read(SaveFiles::kSave), save);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1) << "nothing was written beside it";
}

TEST_F(StrangeSaveFolder, EachSignalToEndTheGameSavesWhatItHoldsFirst) {
  for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT}) {
    SCOPED_TRACE(strsignal(signal));
    Plant("before");
    // A save that may not be replaced keeps the launch's change waiting, until the signal.
    if (!support::SetUnchangeable(folder / SaveFiles::kSave, true)) GTEST_SKIP() << "a file cannot be locked here";
    Launched program(folder, folder);
    EXPECT_TRUE(Await(60, [&] { return program.Errors().find("could not be written") != std::string::npos; }))
        << program.Errors();
    support::SetUnchangeable(folder / SaveFiles::kSave, false);
    program.Signal(signal);
    EXPECT_TRUE(EndsWith(program.AwaitEnd(30), 0)) << program.Errors();
    EXPECT_TRUE(Found(SaveFiles::kSave).contains(kWrittenAtLaunch));
  }
}

/// Whether the leftover draft is another user's, or locked against changes.
struct LeftoverDraftInPlay : StrangeSaveFolder, testing::WithParamInterface<bool> {};

TEST_P(LeftoverDraftInPlay, ThatMayNotBeWrittenHoldsUpNoSave) {
  const bool isAnotherUsers = GetParam();
  Plant("before");
  const fs::path draft = folder / "save.json.new";
  std::ofstream(draft) << "theirs";
  fs::permissions(draft, fs::perms::owner_read | fs::perms::owner_write);
  if (isAnotherUsers && geteuid() != 0) GTEST_SKIP() << "only root can run the game as another user";
  if (isAnotherUsers) fs::permissions(folder, fs::perms::all);
  if (!isAnotherUsers && !support::SetUnchangeable(draft, true))
    GTEST_SKIP() << "this file system or user cannot lock a file";
  Launched program(folder, folder, isAnotherUsers ? kAsNobody : std::vector<std::string>());
  EXPECT_TRUE(Await(60, [&] { return Found(SaveFiles::kLastGood).contains(kWrittenAtLaunch); }));
  program.Signal(SIGTERM);
  EXPECT_TRUE(EndsWith(program.AwaitEnd(30), 0));
  EXPECT_EQ(program.Errors().find("could not be"), std::string::npos) << program.Errors();
  // The copy holds nothing that the save does not.
  EXPECT_EQ(Found(SaveFiles::kSave), Found(SaveFiles::kLastGood));
  support::SetUnchangeable(draft, false);
}

INSTANTIATE_TEST_SUITE_P(StrangeSaveFolder, LeftoverDraftInPlay, testing::Bool(),
                         [](const auto& draft) { return draft.param ? "AnotherUsers" : "Locked"; });

TEST_F(StrangeSaveFolder, AFileWithAnotherNameOutsideIsNeverWrittenThrough) {
  // As a backup made of links leaves them, or as someone planted them.
  const fs::path outside = folder.string() + "-outside";
  fs::create_directory(outside);
  Plant("before");
  const char* linked[] = {"save.json.new", "save.last-good.json.new", "analytics.jsonl"};
  for (const char* name : linked) {
    std::ofstream(outside / name) << "theirs\n";
    fs::create_hard_link(outside / name, folder / name);
  }
  Launched program(folder, folder);
  EXPECT_TRUE(Await(60, [&] { return Found(SaveFiles::kLastGood).contains(kWrittenAtLaunch); })) << program.Errors();
  program.Signal(SIGTERM);
  EXPECT_TRUE(EndsWith(program.AwaitEnd(30), 0)) << program.Errors();
  for (const char* name : linked) {
    SCOPED_TRACE(name);
    EXPECT_EQ(platform::AssetFolder(outside).Read(name), "theirs\n");
  }
  // The events go on from what the file held, in a file of its own.
  const std::string events = platform::AssetFolder(folder).Read("analytics.jsonl").value_or("");
  EXPECT_TRUE(events.starts_with("theirs\n{")) << events;
  EXPECT_EQ(fs::hard_link_count(folder / "analytics.jsonl"), 1u);
  fs::remove_all(outside);
}

TEST_F(StrangeSaveFolder, ANumberTooLargeForAnyCostsOnlyItsValue) {
  SavedValues veteran = VeteranSave();
  veteran.emplace("Huge", 2.5f);
  std::string save = WriteSaveText(veteran);
  save.replace(save.find("\"Huge\": 2.5"), 11, "\"Huge\": 1e309");
  std::ofstream(folder / SaveFiles::kSave) << save;
  std::ofstream(folder / SaveFiles::kLastGood) << WriteSaveText({{"Whose", "older"}});
  Launched program(folder, folder);
  const auto isSaved = [&] {
    try {
      return Found(SaveFiles::kSave).contains(kWrittenAtLaunch);
    } catch (const JsonError&) {
      return false;
    }
  };
  EXPECT_TRUE(Await(60, isSaved)) << program.Errors();
  program.Signal(SIGTERM);
  EXPECT_TRUE(EndsWith(program.AwaitEnd(30), 0)) << program.Errors();
  SavedValues found = Found(SaveFiles::kSave);
  EXPECT_FALSE(found.contains("Whose")) << "the older copy took over";
  veteran.erase("Huge");
  EXPECT_EQ(
      std::count_if(veteran.begin(), veteran.end(), [&](const auto& value) { return !found.contains(value.first); }), 0)
      << "values were lost";
  EXPECT_EQ(platform::AssetFolder(folder).Read("save.damaged-1.json"), save);
}

TEST_F(StrangeSaveFolder, ASaveThatOutgrowsTheFileSizeLimitFailsAsOnAFullDisk) {
  const std::string save = WriteSaveText(VeteranSave());
  for (const char* name : {SaveFiles::kSave, SaveFiles::kLastGood}) std::ofstream(folder / name) << save;
  // The launch's change makes the save grow past what it was.
  Launched program(folder, folder, {}, {fmt::format("--fsize={}", save.size())});
  EXPECT_TRUE(Await(60, [&] { return program.Errors().find("could not be written") != std::string::npos; }))
      << program.Errors();
  EXPECT_NE(program.Errors().find("File too large"), std::string::npos) << program.Errors();
  EXPECT_FALSE(program.AwaitEnd(1)) << "it ended";
  program.Signal(SIGTERM);
  EXPECT_TRUE(EndsWith(program.AwaitEnd(30), 0)) << program.Errors();
  EXPECT_EQ(platform::AssetFolder(folder).Read(SaveFiles::kSave), save);
}

TEST_F(StrangeSaveFolder, AGameWhoseFolderWasRemovedNeverWritesIntoTheOneMadeAtItsPath) {
  Plant("first");
  if (!support::SetUnchangeable(folder / SaveFiles::kSave, true)) GTEST_SKIP() << "a file cannot be locked here";
  Launched first(folder, folder);
  // It holds a change that it could not store, and tries again.
  EXPECT_TRUE(Await(60, [&] { return first.Errors().find("could not be written") != std::string::npos; }));
  support::SetUnchangeable(folder / SaveFiles::kSave, false);
  fs::remove_all(folder);
  fs::create_directory(folder);
  std::ofstream(folder / SaveFiles::kSave) << WriteSaveText({{"Whose", "second"}});
  Launched second(folder, folder.string() + "-second");
  EXPECT_TRUE(Await(60, [&] { return fs::exists(folder / SaveFiles::kLastGood); })) << second.Errors();

  // Quitting, the first game tries to save once more.
  first.Signal(SIGTERM);
  EXPECT_TRUE(EndsWith(first.AwaitEnd(30), 0));
  EXPECT_NE(first.Errors().find("the latest progress could not be saved: the save folder has been removed"),
            std::string::npos)
      << first.Errors();
  second.Signal(SIGTERM);
  EXPECT_TRUE(EndsWith(second.AwaitEnd(30), 0)) << second.Errors();
  EXPECT_EQ(std::get<std::string>(Found(SaveFiles::kSave).at("Whose")), "second");
  EXPECT_TRUE(Found(SaveFiles::kSave).contains(kWrittenAtLaunch));
}

}  // namespace
}  // namespace endurance
