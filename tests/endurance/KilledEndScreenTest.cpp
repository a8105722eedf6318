#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "endurance/Seeds.h"
#include "engine/core/Random.h"
#include "engine/store/Preferences.h"
#include "platform/desktop/Descriptor.h"
#include "platform/desktop/Disk.h"
#include "platform/desktop/FolderStorage.h"
#include "progress/gamedata/GameData.h"
#include "progress/weapons/WeaponDataSO.h"
#include "run/core/Player.h"
#include "run/core/RunState.h"
#include "run/screens/CardRewardDisplay.h"
#include "run/screens/RemoteConfigs.h"
#include "support/Cards.h"
#include "support/Run.h"

namespace endurance {
namespace {

using support::CardsEver;

using namespace run;
namespace fs = std::filesystem;

/// The first stage with the multiplying video and without an interstitial before the screen.
constexpr int kStage = 1;

enum class Moment { BeforeTheCards, AmidTheCards, DuringTheVideo, AfterTheVideo, OnContinue };
constexpr const char* kMomentNames[] = {"before the cards", "amid the cards", "during the video", "after the video",
                                        "on continue"};

/// What the run had earned when its end screen began.
struct Earned {
  int coins = 0;
  int gems = 0;
  int shards = 0;
  std::vector<std::pair<WeaponType, int>> cards;

  std::string Write() const {
    std::string text = fmt::format("{} {} {}", coins, gems, shards);
    for (const auto& [type, amount] : cards) text += fmt::format(" {} {}", static_cast<int>(type), amount);
    return text + "\n";
  }
  static Earned Read(const std::string& text) {
    Earned earned;
    std::istringstream words(text);
    words >> earned.coins >> earned.gems >> earned.shards;
    for (int type = 0, amount = 0; words >> type >> amount;) earned.cards.emplace_back(WeaponType(type), amount);
    return earned;
  }
};

/// Ends a run of `kStage`, earning cards for several weapons so that their reveal takes a while, and waits for its
/// screen.
Earned EndRun(support::Run& run, bool isWon) {
  auto& gains = run.Service<IRewardsInventory>();
  gains.AddSkillTree(3);
  gains.AddHeroShards(5);
  gains.AddCards(WeaponType::Rocket, 7);
  gains.AddCards(WeaponType::Kunai, 4);
  if (isWon) {
    run.Raise(GameEventType::PostBossMinigameEnded);
  } else {
    run.RunGameTime(3);
    run.Service<IPlayerHealth>().TakeDamage(99);
    run.Until("the revive offer", [&] { return run.IsShown("ReviveScreen/Skip"); });
    run.Tap("ReviveScreen/Skip");
  }
  const char* screen = isWon ? "WinScreen" : "LoseScreen";
  run.Until("the end screen", [&] { return run.IsShown(screen); });
  Earned earned{gains.GetGainedMoney(), gains.GetGainedSkillTree(), gains.GetGainedHeroShards()};
  for (const auto& [type, amount] : gains.GetGainedCards()) earned.cards.emplace_back(type, amount);
  return earned;
}

void GoOnTo(support::Run& run, bool isWon, Moment moment) {
  const std::string screen = isWon ? "WinScreen" : "LoseScreen";
  const auto cards = run.Find(screen).GetAllInChildren<CardRewardDisplay>(Inactive::Include);
  if (cards.size() < 2) throw std::runtime_error("too few cards to catch their reveal halfway");
  switch (moment) {
    case Moment::BeforeTheCards:
      if (cards.front()->Owner().IsActive()) throw std::runtime_error("the cards came at once");
      break;
    case Moment::AmidTheCards:
      run.Until("the first cards", [&] { return cards.front()->Owner().IsActive(); });
      if (cards.back()->Owner().IsActive()) throw std::runtime_error("the cards came at once");
      break;
    case Moment::DuringTheVideo:
    case Moment::AfterTheVideo:
      run.Until("the multiplier", [&] { return run.IsShown(screen + "/Multiply"); });
      run.Tap(screen + "/Multiply");
      // Throws if no video is showing.
      if (moment == Moment::AfterTheVideo) run.WatchVideo();
      if (moment == Moment::DuringTheVideo && !run.IsVideoShowing()) throw std::runtime_error("no video is showing");
      break;
    case Moment::OnContinue:
      run.Until("the continue button", [&] { return run.IsShown(screen + "/Continue"); });
      run.Tap(screen + "/Continue");
      break;
  }
}

/// In a process of its own, plays the game on a folder of the disk as the real program does, to the moment. There it
/// makes sure that the disk holds what the game has saved, writes what the run earned to `report`, and plays on a
/// little, saving all the while, until it is killed.
[[noreturn]] void PlayToTheKill(const fs::path& folder, bool isWon, Moment moment, int report) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  try {
    platform::Disk disk;
    platform::FolderStorage files(folder, disk);
    support::Run run({.stage = kStage,
                      .sections = R"({"_duration": 10})",
                      .prepareSave =
                          [] {
                            for (Currency* currency :
                                 {GameData::Currency_Coins(), GameData::Currency_Gems(), GameData::Currency_Hero()})
                              currency->SetValue(0);
                          },
                      .prepareDevice = [&](platform::HeadlessPlatform& device) { device.realStorage = &files; }});
    run.Start();
    run.Lift();
    const Earned earned = EndRun(run, isWon);
    GoOnTo(run, isWon, moment);
    Preferences::Save();
    run.Step();
    files.Flush();
    const std::string line = earned.Write();
    if (write(report, line.data(), line.size()) != static_cast<long>(line.size())) _exit(2);
    // Too short for the video to end.
    for (int frame = 0; frame < 30; ++frame) {
      Preferences::Save();
      run.Step();
    }
    for (;;) pause();
  } catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    _exit(1);
  }
}

/// Kills the game at the moment, and gives what the run had earned.
Earned KillAt(const fs::path& folder, bool isWon, Moment moment, Random& random) {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
  const platform::Descriptor reading(ends[0]);
  const pid_t game = fork();
  if (game == 0) PlayToTheKill(folder, isWon, moment, ends[1]);
  close(ends[1]);
  std::string line;
  for (char letter = 0; line.find('\n') == line.npos && read(reading.Number(), &letter, 1) == 1;) line += letter;
  usleep(random.Range(0, 1 << random.Range(0, 15)));
  kill(game, SIGKILL);
  int status = 0;
  waitpid(game, &status, 0);
  if (line.find('\n') == line.npos) throw std::runtime_error("the game stopped before the moment came");
  return Earned::Read(line);
}

/// The save as the next start finds it.
void CopySave(const fs::path& folder, platform::HeadlessPlatform& device) {
  for (const auto& file : fs::directory_iterator(folder)) {
    std::ifstream in(file.path(), std::ios::binary);
    device.storage.files[file.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
  }
}

void ExpectCreditedOnce(const Earned& earned, bool isWon, float multiplier) {
  const auto times = [multiplier](int amount) { return RoundToInt(static_cast<float>(amount) * multiplier); };
  EXPECT_EQ(GameData::Currency_Coins()->GetStoredValue(), times(earned.coins));
  EXPECT_EQ(GameData::Currency_Gems()->GetStoredValue(), times(earned.gems));
  EXPECT_EQ(GameData::Currency_Hero()->GetStoredValue(), times(earned.shards));
  EXPECT_EQ(GameData::GetAchievementsQuestValues().GetOr("CoinsEarned"), times(earned.coins));
  for (const auto& [type, amount] : earned.cards) EXPECT_EQ(CardsEver(type), amount) << EnumName(type);
  EXPECT_EQ(GameData::GetStageAttempts(kStage), 1);
  EXPECT_EQ(GameData::Stage_Current(), kStage + isWon);
  const auto pending = GameData::Stage_Pending();
  EXPECT_TRUE(pending.IsWaiting && pending.IsWin == isWon && pending.FirstClear == isWon && pending.Stage == kStage)
      << "the run's result waits for the menu";
}

TEST(Endurance, TheGameKilledOnTheEndScreenCreditsTheRunOnceAtTheNextStart) {
  ForSeeds(Effort(1, 20), [](std::uint64_t seed) {
    Random random(seed);
    for (const bool isWon : {true, false}) {
      for (int moment = 0; moment < Count(kMomentNames); ++moment) {
        SCOPED_TRACE(fmt::format("{} {}", isWon ? "won" : "lost", kMomentNames[moment]));
        std::string pattern = fs::temp_directory_path() / "treadfire-XXXXXX";
        // Each time a save of its own, so that the run is the stage's first.
        const fs::path folder = mkdtemp(pattern.data());
        const Earned earned = KillAt(folder, isWon, Moment(moment), random);
        const float multiplier =
            Moment(moment) == Moment::AfterTheVideo ? EndScreenRewardMultiplierConfig{}.multiplier : 1;

        support::Game game({.prepareDevice = [&](platform::HeadlessPlatform& device) { CopySave(folder, device); }});
        fs::remove_all(folder);
        // Twice: a run is not credited again, however often the game starts.
        for (int start = 0; start < 2; ++start) {
          if (start) game.Restart();
          game.Until("the menu", [] { return Scenes::IsLoaded(kMenuScene); });
          game.Step();
          ExpectCreditedOnce(earned, isWon, multiplier);
        }
      }
    }
  });
}

}  // namespace
}  // namespace endurance
