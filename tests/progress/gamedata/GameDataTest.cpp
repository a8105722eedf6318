/*
 * Checks what GameData keeps across restarts: the exact keys and texts in the save, the values
 * given when nothing usable is stored, and how the end of a run changes progress. The fixture
 * replaces the stage and feature tables with tiny ones, so every expected number can be worked out
 * by hand. Values go in through GameData, or through BetterPrefs and the stored files when they
 * have to be damaged or absurd. A restart then shows what was really saved, and ExpectedLog
 * catches the warnings.
 */
#include "progress/gamedata/GameData.h"

#include <climits>

#include "foundation/currencies/DataProvider.h"

#include <gmock/gmock.h>

#include "engine/store/SaveFiles.h"
#include "foundation/app/LevelLoader.h"
#include "support/Game.h"
#include "support/Sandbox.h"

namespace {

using namespace progress;
using Pending = GameData::PendingStageCompletedData;

// The whole key, with the type of its value, is needed to reach the saved text; messages in the
// log give only the name before the first bar.
const std::string kPendingKey = "Game::Stage::Pending|~*~|S<Corvane.Game.GameData+PendingStageCompletedData>";

class SavedProgress : public testing::Test {
 protected:
  // The list has two stages, of which the first has two milestones and so two claim flags. The
  // weapon opens at stage 1 with an announcement, the quest screen at stage 2 without one.
  SavedProgress() {
    sandbox.device.SetAsset("data/Stages.json", R"({"type": "Stages",
        "StagesInformation": [{"Id": "first", "Milestones": [{}, {}]}, {"Id": "second"}]})");
    sandbox.device.SetAsset("data/FeaturesSettings.json", R"({"type": "FeaturesSettings", "Settings": [
        {"Id": "weapon.Uzi", "GateType": "Stage", "Value": 1, "ShowUnlockIndication": true},
        {"Id": "screen.quests", "GateType": "Stage", "Value": 2}]})");
    sandbox.Restart();
  }

  support::Sandbox sandbox;
};

TEST_F(SavedProgress, TheSaveFileHoldsExactKeysAndTextsAndARestartReadsThem) {
  const DateTime evening(2026, 12, 18, 20, 15, 30, 123);
  GameData::SetAgreeToTerms(true);
  GameData::SetIsGameBoostPurchased(true);
  GameData::SetFirstLogin(evening);
  GameData::Currency_Coins()->ChangeValue(120);
  GameData::GetGearBag().Add(R"({"Id":"ring"})");
  GameData::GetGearLoadout().Set("Ring", "ruby");
  GameData::GetPassRewards().Set("0", true);
  // A lost run at half way. It alone accounts for the three stage entries expected below: one
  // attempt at stage 0, a rate of 0.5 and a pending result that is no win.
  GameData::ReportSessionEnd(false, false, 0.5f);
  // Changed before the restart, so that numbers and dates, such as 0.5, must be saved and read in
  // the same form whatever the player's culture.
  sandbox.device.SetCulture({".", ","});
  sandbox.Restart();

  // Flags are stored as ints and collections as JSON inside a string. The gear bag's entry is
  // itself JSON text, so its quotes are escaped once more.
  const Json expected = Json::Parse(R"json({
    "ints": {"Game::AgreeToTerms": 1, "Game::Boost|~*~|B": 1},
    "texts": {
      "Game::FirstLogin": "12/18/2026 08:15:30.123 PM",
      "Currencies|~*~|S<Corvane.BetterPrefs+DictionaryWrapper`2[System.String,System.Int32]>":
        "{\"data\":[{\"Key\":\"currency.coins\",\"Value\":120}]}",
      "Game::Gear::Bag|~*~|S<Corvane.BetterPrefs+ArrayWrapper`1[System.String]>":
        "{\"data\":[\"{\\\"Id\\\":\\\"ring\\\"}\"]}",
      "Game::Gear::Loadout|~*~|S<Corvane.BetterPrefs+DictionaryWrapper`2[System.String,System.String]>":
        "{\"data\":[{\"Key\":\"Ring\",\"Value\":\"ruby\"}]}",
      "Game::Pass::Rewards|~*~|S<Corvane.BetterPrefs+DictionaryWrapper`2[System.String,System.Boolean]>":
        "{\"data\":[{\"Key\":\"0\",\"Value\":true}]}",
      "Game::Stage::Attempts|~*~|S<Corvane.BetterPrefs+DictionaryWrapper`2[System.String,System.Int32]>":
        "{\"data\":[{\"Key\":\"0\",\"Value\":1}]}",
      "Game::Stage::Data|~*~|S<Corvane.BetterPrefs+DictionaryWrapper`2[System.String,Corvane.Game.StageProgressionData]>":
        "{\"data\":[{\"Key\":\"first\",\"Value\":{\"CompletionRate\":0.5,\"Claimed\":[false,false]}}]}",
      "Game::Stage::Pending|~*~|S<Corvane.Game.GameData+PendingStageCompletedData>":
        "{\"IsWaiting\":true,\"IsWin\":false,\"FirstClear\":false,\"Stage\":0}"
    }})json");
  const Json save = Json::Parse(sandbox.device.storage.files.at("save.json"));
  for (const Json& kind : expected.Members()) {
    const Json& values = *save.Find(kind.Key());
    // With equal counts, and each expected key found below, the save can hold no key beyond these.
    EXPECT_EQ(values.Members().size(), kind.Members().size());
    for (const Json& value : kind.Members()) {
      ASSERT_TRUE(values.Find(value.Key())) << value.Key();
      // Compares the dumped text, so a number saved as a string would not pass for the same value.
      EXPECT_EQ(values.Find(value.Key())->Dump(), value.Dump());
    }
  }

  EXPECT_TRUE(GameData::AgreeToTerms() && GameData::IsGameBoostPurchased() && GameData::GetPassRewards()["0"]);
  EXPECT_EQ(GameData::FirstLogin(), evening);
  EXPECT_EQ(GameData::Currency_Coins()->GetValue(), 120);
  EXPECT_EQ(GameData::GetGearBag()[0], R"({"Id":"ring"})");
  EXPECT_EQ(GameData::GetStagesData()["first"].CompletionRate, 0.5f);
  EXPECT_EQ(GameData::Stage_Pending(), (Pending{true, false, false, 0}));
}

TEST_F(SavedProgress, TheFirstReadFixesTheNameAndTheDates) {
  sandbox.device.SetLocalTime({2028, 2, 29, 9});
  // No date can be read from this text, so it must be treated as if none were stored.
  BetterPrefs::SetString("Game::DailyRewards::LastClaim", "yesterday");
  const std::string name = GameData::Player_Name();
  EXPECT_THAT(name, testing::MatchesRegex("Player[1-9][0-9]{4}"));
  for (int day = 0; day < 2; ++day) {
    EXPECT_EQ(GameData::Player_Name(), name);
    // The default lies 101 years back. 1927 has no 29 February, so the day becomes the 28th.
    EXPECT_EQ(GameData::FirstLogin(), DateTime(1927, 2, 28, 9));
    // Seven days before the first read. The second round, a day later and after a restart, must
    // still give this date, which shows that the default was saved and not worked out afresh.
    EXPECT_EQ(GameData::DailyRewards_LastClaim(), DateTime(2028, 2, 22, 9));
    EXPECT_EQ(GameData::TimeVault_LastCheck(), DateTime(2028, 2, 29, 9));
    sandbox.device.Advance(86400);
    sandbox.Restart();
  }
  // The clock now stands at 2 March, and this is the test's first look at the value, yet it must
  // give the first day and not today.
  EXPECT_EQ(GameData::TimeVault_LastClaim(), DateTime(2028, 2, 29, 9));
}

TEST_F(SavedProgress, ADamagedRunResultIsSetAside) {
  BetterPrefs::SetString(kPendingKey, R"({"IsWaiting":tr)");
  const support::ExpectedLog log("'Game::Stage::Pending' is damaged");
  EXPECT_EQ(GameData::Stage_Pending(), Pending());
  // Read twice to show that the damage is told of and set aside once, not at each read.
  EXPECT_EQ(GameData::Stage_Pending(), Pending());
  EXPECT_EQ(log.Count(), 1);
  // The broken text is kept word for word under a key of its own instead of being lost.
  EXPECT_EQ(BetterPrefs::GetString(kPendingKey + "::Damaged"), R"({"IsWaiting":tr)");
}

// With the milestones that it reached, which are kept beside it.
TEST_F(SavedProgress, ADamagedRunResultIsTakenWholeFromTheLastGoodCopyOrDropped) {
  const std::string milestonesKey = "Game::Stage::Pending::Milestones";
  const engine::SavedValues older = {{kPendingKey, R"({"IsWaiting":true,"IsWin":true,"FirstClear":true,"Stage":1})"},
                                     {milestonesKey, "1"}};
  // Only IsWin has the wrong type, but stage 4 and milestones 0 and 2 must go with it. Mixing them
  // with the older result would describe a run that never took place.
  const engine::SavedValues damaged = {
      {kPendingKey, R"({"IsWaiting":true,"IsWin":"yes","FirstClear":false,"Stage":4})"}, {milestonesKey, "0,2"}};
  for (const bool hasLastGood : {true, false}) {
    SCOPED_TRACE(hasLastGood ? "with a last good copy" : "alone");
    // Drops what the round before had read, so that the files put in place next are the ones that
    // count.
    sandbox.Restart();
    sandbox.device.storage.files = {{engine::SaveFiles::kSave, engine::WriteSaveText(damaged)}};
    if (hasLastGood) sandbox.device.storage.files[engine::SaveFiles::kLastGood] = engine::WriteSaveText(older);
    const support::ExpectedLog log("'Game::Stage::Pending' is damaged");
    for (int read = 0; read < 2; ++read)
      EXPECT_EQ(GameData::Stage_Pending(), hasLastGood ? (Pending{true, true, true, 1, {1}}) : Pending());
  }
}

// Its flags are known by their place, which is the milestone's.
TEST_F(SavedProgress, ADamagedMilestoneFlagIsTakenFromTheSameMilestone) {
  const std::string key =
      "Game::Stage::Data|~*~|S<Corvane.BetterPrefs+DictionaryWrapper`2[System.String,Corvane.Game.StageProgressionData]"
      ">";
  sandbox.device.storage.files = {
      {engine::SaveFiles::kSave,
       engine::WriteSaveText(
           {{key, R"({"data":[{"Key":"first","Value":{"CompletionRate":1,"Claimed":[false,7]}}]})"}})},
      {engine::SaveFiles::kLastGood,
       engine::WriteSaveText(
           {{key, R"({"data":[{"Key":"first","Value":{"CompletionRate":1,"Claimed":[false,true]}}]})"}})}};
  sandbox.Restart();
  const support::ExpectedLog log("'Game::Stage::Data' is damaged");
  // The save's second flag is 7, which is no bool, so it is taken from the second place in the
  // last good copy, where it is true.
  EXPECT_THAT(GameData::GetStagesData().GetOr("first").Claimed, testing::ElementsAre(false, true));
}

TEST_F(SavedProgress, AbsurdNumbersAreReadAsOnesThatTheGameCanWorkWith) {
  BetterPrefs::SetInt("Game::Stage::Current", INT_MAX);
  BetterPrefs::SetInt("Game::SkillTree::Index", -4);
  BetterPrefs::SetInt("Game::Player::Level", INT_MIN);
  BetterPrefs::SetInt("Game::Player::Character", 7);
  BetterPrefs::SetString(kPendingKey, R"({"IsWaiting":true,"Stage":-3})");
  DataProvider::SetValue(kCoinsId, -50);

  // The limit leaves room to count on from the stage; at INT_MAX, adding even 1 would overflow.
  EXPECT_EQ(GameData::Stage_Current(), 1'000'000);
  EXPECT_EQ(GameData::SkillTreeIndex(), 0);
  EXPECT_EQ(GameData::Player_Level(), 1);
  // There is no character 7, so the value becomes 1 instead of leading to a hero that does not
  // exist.
  EXPECT_EQ(GameData::Player_Character(), 1);
  EXPECT_EQ(GameData::Stage_Pending().Stage, 0);
  EXPECT_EQ(GameData::Currency_Coins()->GetValue(), 0);
}

TEST_F(SavedProgress, NothingComesBackAfterErasing) {
  GameData::SetPlayer_Level(9);
  GameData::AddQuestValue("Battle", 3);
  GameData::GetGearBag().Add("old");
  // Collections that were already read have to be emptied too. If the bag still held "old" in
  // memory, adding "new" would save both.
  BetterPrefs::DeleteAll();
  GameData::AddQuestValue("EnemyKilled", 1);
  GameData::GetGearBag().Add("new");
  sandbox.Restart();

  EXPECT_EQ(GameData::Player_Level(), 1);
  EXPECT_THAT(GameData::GetAchievementsQuestValues().GetKeys(), testing::ElementsAre("EnemyKilled"));
  EXPECT_EQ(GameData::GetGearBag().Count(), 1);
}

TEST_F(SavedProgress, QuestCountersSaturate) {
  GameData::SetQuestValue("CoinsEarned", INT32_MAX - 1);
  // The sum would be 4 past the greatest int and wrap round to a negative number, so it stops at
  // the limit. The one call has to do so in the daily counters and in the achievements.
  GameData::AddQuestValue("CoinsEarned", 5);
  EXPECT_EQ(GameData::GetDailyQuestValues()["CoinsEarned"], INT32_MAX);
  EXPECT_EQ(GameData::GetAchievementsQuestValues()["CoinsEarned"], INT32_MAX);
}

TEST_F(SavedProgress, RunsKeepTheBestRateAndOnlyAFirstClearUnlocks) {
  GameData::ReportSessionEnd(false, false, 0.75f);
  // Marks the first milestone as claimed by hand, to see that the runs that follow do not reset
  // it.
  GameData::GetStagesData().Set("first", {0.75f, {true, false}});
  // A worse run: 0.25 must not replace the 0.75 reached before.
  GameData::ReportSessionEnd(false, false, 0.25f);
  EXPECT_EQ(GameData::GetStagesData()["first"].CompletionRate, 0.75f);
  EXPECT_EQ(GameData::Stage_Current(), 0);

  GameData::SetCurrentStageAchievementDone(1);
  GameData::ReportSessionEnd(true, false, 1);
  EXPECT_EQ(GameData::Stage_Pending(), (Pending{true, true, true, 0}));
  // A first clear also moves the selection on to the next stage.
  EXPECT_EQ(GameData::Stage_Selected(), 1);
  EXPECT_THAT(GameData::GetStagesData()["first"].Claimed, testing::ElementsAre(true, false));
  EXPECT_TRUE(GameData::GetAchievementsQuestValues().HasKey("stage_0_achievement_1"));
  // The achievement was noted for stage 0 and must not count for stage 1, which is now selected.
  EXPECT_FALSE(GameData::IsStageAchievementDone(1, 1));

  // A negative selection is taken as stage 0. That stage is cleared already, so the win is no
  // first clear and the current stage stays at 1.
  GameData::SetStage_Selected(-3);
  GameData::ReportSessionEnd(true, false, 1);
  EXPECT_EQ(GameData::Stage_Pending(), (Pending{true, true, false, 0}));
  EXPECT_EQ(GameData::Stage_Current(), 1);
  // The four runs so far, two lost and two won, all counted for stage 0.
  EXPECT_EQ(GameData::GetStageAttempts(0), 4);

  GameData::SetStage_Selected(1);
  GameData::ReportSessionEnd(true, false, 1);
  // Clearing stage 1 opens the quest screen, which has no announcement.
  EXPECT_EQ(GameData::New_UnlockedId(), "weapon.Uzi") << "a silent unlock leaves the announcement that waits";

  // Emptied first, so that a result found after the next run could only have come from it. That
  // run is at stage 2, while the list ends with stage 1.
  GameData::SetStage_Pending({});
  GameData::ReportSessionEnd(true, false, 1);
  EXPECT_EQ(GameData::Stage_Current(), 2) << "a run past the list is not recorded";
  EXPECT_EQ(GameData::GetStageAttempts(2), 0);
  EXPECT_EQ(GameData::Stage_Pending(), Pending());
}

TEST_F(SavedProgress, TheExperienceCurveHasADefault) {
  // A file without any levels in it makes the game fall back on its built-in curve, in which level
  // 1, where a player starts, costs nothing.
  sandbox.device.SetAsset("data/LevelsData.json", "{}");
  sandbox.Restart();
  const std::pair<int, int> cases[] = {{1, 0}, {2, 11}, {3, 19}, {10, 64}, {50, 247}};
  for (const auto& [level, cost] : cases) EXPECT_EQ(GameData::GetExpForLevel(level), cost);
}

TEST(SessionEnd, GoesBackToTheMenuEvenWhenTheRunIsNotRecorded) {
  support::Game game;
  game.WaitForFade();
  // The reference turns false once its scene is destroyed, which tells the old menu from a new one
  // of the same name.
  const Ref<Scene> oldMenu = Scenes::Find(kMenuScene);
  ASSERT_TRUE(oldMenu);
  // Lies far past the list of stages, so the run leaves no pending result.
  GameData::SetStage_Selected(1000);
  GameData::ReportSessionEnd(true, true, 1);
  EXPECT_FALSE(GameData::Stage_Pending().IsWaiting);
  // The menu was loaded from the start, so asking for that alone would pass at once; the old scene
  // has to be gone as well.
  game.Until("the menu is loaded anew", [&] { return !oldMenu && Scenes::IsLoaded(kMenuScene); });
}

}  // namespace
