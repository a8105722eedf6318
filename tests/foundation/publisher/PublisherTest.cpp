#include "engine/audio/AudioSystem.h"
#include "foundation/publisher/AdUtils.h"
#include "foundation/publisher/Marlinth.h"
#include "foundation/publisher/standin/StandInPublisher.h"
#include "menu/core/SettingsPopups.h"
#include "support/Game.h"
#include "support/Sandbox.h"

namespace {

using namespace foundation;
using support::ExpectedLog;
using support::Game;

class RewardedVideo : public testing::Test {
 protected:
  RewardedVideo() { game.WaitForFade(); }

  void Offer() {
    AdUtils::ShowRv([this](bool isEarned) { answers.push_back(isEarned); }, "revive");
  }
  static StandInPublisher::VideoFaults& Faults() { return StandInPublisher::Shared().videoFaults; }

  Game game;
  std::vector<bool> answers;
};

TEST_F(RewardedVideo, RunsForThreeSecondsOverAFrozenSilentGameAndAnswersOnce) {
  Offer();
  // Taken after the video has started, so it is the moment at which game time stops.
  const double frozenAt = Time::Now();
  game.Run(1.5);
  // Half of the three seconds has passed, and the 1.5 left are shown rounded up.
  EXPECT_EQ(game.TextOf("Countdown"), "2");
  game.Picture("publisher_video");
  // 2.9 seconds in, the video has not ended, so there may be no answer yet.
  game.Run(1.4);
  EXPECT_EQ(Time::Now(), frozenAt);
  EXPECT_EQ(AudioSystem::Shared().PresentGain("sound/music/menu"), 0);
  EXPECT_TRUE(answers.empty());

  // Long enough for a second answer to arrive, if there were one.
  game.Run(5);
  EXPECT_EQ(answers, std::vector{true});
  EXPECT_GT(Time::Now(), frozenAt);
  EXPECT_GT(AudioSystem::Shared().PresentGain("sound/music/menu"), 0);
  EXPECT_EQ(game.Analytics("rewarded_video").at(0).Find("properties")->Dump(),
            R"({"placement":"revive","earned":true})");
}

TEST_F(RewardedVideo, ClosedEarlyItEarnsNothingAndTheGameNeverSeesThePress) {
  game.Tap("TitleScreen/Start");
  Offer();
  game.SkipVideo();
  Offer();
  // A tenth of a second short of the end still earns nothing. The run afterwards would bring out a
  // late second answer.
  game.Run(2.9);
  game.Back();
  game.Run(5);
  EXPECT_EQ(answers, (std::vector{false, false}));
  // The popup was opened by the tap on Start. It would have closed if the press of Back had also
  // reached the game.
  EXPECT_TRUE(game.IsShown("TermsPopup"));
}

TEST_F(RewardedVideo, ASecondRequestIsRefusedAndLeavesTheFirstAlone) {
  Offer();
  Marlinth::ShowRewardedVideo([this](bool isEarned) { answers.push_back(isEarned); }, "claim_all");
  game.WatchVideo();
  // The refusal comes at once, and therefore before the answer of the video that was already
  // running.
  EXPECT_EQ(answers, (std::vector{false, true}));
}

TEST_F(RewardedVideo, ItCanBeUnavailableFailOrFinishLate) {
  Faults() = {.isUnavailable = true};
  Offer();
  game.Run(4);
  // With no video available, AdUtils does not call back at all, so a caller must not wait for an
  // answer.
  EXPECT_TRUE(answers.empty());

  // Assigning the whole record also puts the faults not named here back to their defaults, so the
  // cases do not mix.
  Faults() = {.fails = true};
  Offer();
  EXPECT_FALSE(game.IsVideoShowing());
  EXPECT_EQ(answers, std::vector{false});

  Faults() = {.answerDelay = 2};
  Offer();
  game.WatchVideo();
  // The answer is due 2 seconds after the video: it is still missing after 1.9 and there after
  // 2.1.
  game.Run(1.9);
  EXPECT_EQ(answers.size(), 1u);
  game.Run(0.2);
  EXPECT_EQ(answers, (std::vector{false, true}));
}

TEST_F(RewardedVideo, AnInterstitialSaysAtOnceThatNoneWasShown) {
  Marlinth::ShowInterstitial([this](bool isShown) { answers.push_back(isShown); }, "game_end_interstitial");
  EXPECT_EQ(answers, std::vector{false});
}

TEST(Analytics, AnEventCarriesTheContextThatWasSetBeforeIt) {
  support::Sandbox sandbox;
  Marlinth::TrackCustomEvent("first", {{"name", "a \"b\"\nc"}});
  Marlinth::SetSessionContextParameter("nb_upgrades", "2");
  Marlinth::SetSessionContextParameter("nb_upgrades", "3");
  Marlinth::OnGameFinished({"4", "4", 0.5f, true, {{"stage_attempts", 7}}});
  // The context is written as it stands when the event is tracked: empty for the first, and for
  // the second the latest of the two values set. Extra properties join the fixed ones, and a line
  // break inside a value is escaped, which keeps an event on one line.
  EXPECT_EQ(
      sandbox.device.storage.Read("analytics.jsonl"),
      R"({"time":"2026-03-10T12:00:00","event":"first","properties":{"name":"a \"b\"\nc"},"context":{}})"
      "\n"
      R"({"time":"2026-03-10T12:00:00","event":"game_finished","properties":{"level":"4","levelDefinitionID":"4",)"
      R"("score":0.5,"status":true,"stage_attempts":7},"context":{"nb_upgrades":"3"}})"
      "\n");
}

TEST(Analytics, TheFilesStayWithinTheirCapAndKeepTheLatest) {
  support::Sandbox sandbox;
  // About a million bytes in total, more than is kept, so older events have to go.
  for (int i = 0; i < 100; ++i) Marlinth::TrackCustomEvent(fmt::format("e{}", i), {{"pad", std::string(10'000, 'x')}});
  for (const auto& file : sandbox.device.storage.files) EXPECT_LE(file.second.size(), AnalyticsFile::kMostBytes);
  // A full file makes way for a new one and one older file is kept beside it, which bounds the
  // total at twice the cap.
  EXPECT_EQ(sandbox.device.storage.files.size(), 2u);
  EXPECT_NE(sandbox.device.storage.Read(AnalyticsFile::kName)->find("e99"), std::string::npos);
}

TEST(Analytics, EventsThatCannotBeStoredAreWarnedOfOnce) {
  for (const bool isFull : {false, true}) {
    SCOPED_TRACE(isFull ? "a full file, which cannot make way" : "appended to");
    support::Sandbox sandbox;
    MemoryStorage& storage = sandbox.device.storage;
    // A file exactly at the cap has to make way before the next event, so here the failure hits
    // that step instead of the appending.
    if (isFull) storage.files[AnalyticsFile::kName] = std::string(AnalyticsFile::kMostBytes, 'x');
    storage.SetBroken(true);
    const ExpectedLog warning("analytics are not being kept in analytics.jsonl");
    for (int i = 0; i < 5; ++i) {
      Marlinth::TrackCustomEvent("lost", {});
      sandbox.Step();
    }
    EXPECT_EQ(warning.Count(), 1);
  }
}

TEST(Analytics, TheConsentSwitchStopsTheFileForGood) {
  Game game;
  game.EnterMenu();
  game.Find<menu::MenuSettingsPopup>("SettingsPopup").Show();
  game.Tap("Privacy");
  game.Run(0.5);
  game.Picture("publisher_consent");
  game.Tap("Analytics/Switch");
  game.Back();
  EXPECT_FALSE(game.IsShown("ConsentPanel"));
  EXPECT_TRUE(game.IsShown("SettingsPopup"));

  // Counted after the switch is off. The comparison at the end then covers the restart as well as
  // the event tracked after it.
  const std::size_t written = game.Analytics().size();
  game.Restart();
  game.WaitForFade();
  Marlinth::TrackCustomEvent("private", {});
  EXPECT_EQ(game.Analytics().size(), written);
}

struct Tuning {
  int grace = 4;
  float multiplier = 1.5f;

  // The names listed here are those looked up in the file, under the name of the record. A new
  // field has to be added here to be tunable.
  REFLECT_RECORD(Tuning, grace, multiplier)
};

TEST(RemoteConfig, AFileTunesARecordAndAFaultyOneGivesTheDefaults) {
  const struct {
    const char* file;
    int grace;
    bool isFaulty = false;
  } cases[] = {{nullptr, 4},
               {R"({"Other": {"grace": 9}})", 4},
               {R"({"Tuning": {"grace": 9}})", 9},
               {R"({"Tuning": {"grace": 9, "multiplier": "much"}})", 4, true},
               {R"({"Tuning": {"grace": 9)", 4, true},
               {"[]", 4, true}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.file ? test.file : "no file");
    support::Sandbox sandbox;
    if (test.file) sandbox.device.storage.Write("remote-config.json", test.file);
    std::optional<ExpectedLog> warning;
    // Set up before the file is read, since the warning is logged during the reading.
    if (test.isFaulty) warning.emplace("faulty");
    const Tuning tuning = Marlinth::GetRemoteConfig<Tuning>();
    EXPECT_EQ(tuning.grace, test.grace);
    EXPECT_EQ(tuning.multiplier, 1.5f);
  }
}

}  // namespace
