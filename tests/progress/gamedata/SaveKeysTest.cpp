// A key or a default that changes takes away what players have saved under it.
#include "engine/core/Platform.h"
#include "engine/store/Preferences.h"
#include "foundation/app/SettingsManager.h"
#include "progress/gamedata/GameData.h"
#include "support/Sandbox.h"

namespace {

using namespace progress;

// One saved value: its key, its accessors and what the getter gives when nothing is saved.
// Argument differs from Value only where a setter takes a reference, as the text setters do.
template <class Value, class Argument = Value>
struct Row {
  const char* key;
  // A plain function pointer, so a row can name a static accessor but not a capturing lambda.
  Value (*get)();
  void (*set)(Argument);
  // Rows that leave this out expect the value-initialized default: 0, false or an empty text.
  Value absent{};
};

// The sandbox is a member, so it exists before a test body runs and goes away after it. Each test
// therefore starts without the values that another one saved.
class SaveKeys : public testing::Test {
  support::Sandbox _sandbox;
};

// Going through Preferences with the literal key pins the name and the stored type. A round trip
// through the accessors alone would still pass if both moved to another key.
TEST_F(SaveKeys, Numbers) {
  // The day starts at -1 so that the first new day becomes day 0, while character and levels start
  // at 1. A changed default would alter what a player without that key sees.
  const Row<int> rows[] = {
      {"Game::Day", GameData::Day, GameData::SetDay, -1},
      {"Game::Player::Character", GameData::Player_Character, GameData::SetPlayer_Character, 1},
      {"Game::Player::Level", GameData::Player_Level, GameData::SetPlayer_Level, 1},
      {"Game::Player::Exp", GameData::Player_Exp, GameData::SetPlayer_Exp},
      {"Game::Player::Level::UI", GameData::Player_Level_UI, GameData::SetPlayer_Level_UI, 1},
      {"Game::Player::Exp::UI", GameData::Player_Exp_UI, GameData::SetPlayer_Exp_UI},
      {"Game::Stage::Current", GameData::Stage_Current, GameData::SetStage_Current},
      {"Game::Stage::Selected", GameData::Stage_Selected, GameData::SetStage_Selected},
      {"Game::SkillTree::Index", GameData::SkillTreeIndex, GameData::SetSkillTreeIndex},
      {"Game::Quests::Stars::Daily", GameData::Quests_Stars_Daily, GameData::SetQuests_Stars_Daily},
      {"Game::Quests::Stars::Weekly", GameData::Quests_Stars_Weekly, GameData::SetQuests_Stars_Weekly},
      {"Game::Pass::Counter", GameData::Pass_Counter, GameData::SetPass_Counter},
      {"Game::DailyRewards::Day", GameData::DailyRewards_Day, GameData::SetDailyRewards_Day},
      {"Game::MonthlyRewards::Day", GameData::MonthlyRewards_Day, GameData::SetMonthlyRewards_Day},
      {"Game::Shootstyle", GameData::ShootStyle, GameData::SetShootStyle},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.key);
    // Has to come before the set, while the key is still absent.
    EXPECT_EQ(row.get(), row.absent);
    // 20 differs from the defaults in the table and from the fallback of 0 below, so a setter that
    // wrote nothing would be noticed.
    row.set(20);
    EXPECT_EQ(Preferences::GetInt(row.key, 0), 20);
    EXPECT_EQ(row.get(), 20);
  }
}

// Switches are stored as integers, with 1 for true.
TEST_F(SaveKeys, Switches) {
  // The suffix after the name in the boost row is part of the stored key. Sound and haptics are on
  // until a player turns them off, so their rows give true.
  const Row<bool> rows[] = {
      {"Game::AgreeToTerms", GameData::AgreeToTerms, GameData::SetAgreeToTerms},
      {"Game::Boost|~*~|B", GameData::IsGameBoostPurchased, GameData::SetIsGameBoostPurchased},
      {"Settings::Sound", SettingsManager::Sound, SettingsManager::SetSound, true},
      {"Settings::Sound_Background", SettingsManager::Sound_Background, SettingsManager::SetSound_Background, true},
      {"Settings::Sound_SFX", SettingsManager::Sound_SFX, SettingsManager::SetSound_SFX, true},
      {"Settings::Haptics", SettingsManager::Haptics, SettingsManager::SetHaptics, true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.key);
    EXPECT_EQ(row.get(), row.absent);
    row.set(true);
    // The fallback of -1 separates a missing key from a stored 0 or 1.
    EXPECT_EQ(Preferences::GetInt(row.key, -1), 1);
    EXPECT_TRUE(row.get());
    // Only a stored 1 reads as true. Another nonzero number such as 2 counts as false, so a getter
    // that tested for nonzero would fail here.
    Preferences::SetInt(row.key, 2);
    EXPECT_FALSE(row.get());
  }
}

TEST_F(SaveKeys, Texts) {
  const Row<std::string, const std::string&> rows[] = {
      {"Game::Player::Name", GameData::Player_Name, GameData::SetPlayer_Name},
      {"Game::Features::Pending", GameData::New_UnlockedId, GameData::SetNew_UnlockedId},
      {"Game::Weapons::Pending", GameData::New_UnlockedWeaponToPick, GameData::SetNew_UnlockedWeaponToPick},
      {"UserId", SettingsManager::UserId, SettingsManager::SetUserId},
  };
  for (const auto& row : rows) {
    // Each key serves as its own value, so two accessors wired to the same key would show up as a
    // wrong text.
    row.set(row.key);
    EXPECT_EQ(Preferences::GetString(row.key, ""), row.key);
    EXPECT_EQ(row.get(), row.key);
  }
}

// Absent dates are relative to the current time: ten days back for the last checks of ads, pass
// and quests, seven for the reward claims, and now for the time vault.
TEST_F(SaveKeys, Dates) {
  // The comparison below is exact, so the clock must give the same time here as when a getter
  // works out its default.
  const DateTime now = Runtime::Host().LocalTime();
  const auto daysAgo = [now](int days) { return now - TimeSpan::FromDays(days); };
  const Row<DateTime> rows[] = {
      {"Game::Ads::LastCheck", GameData::Ads_LastCheck, GameData::SetAds_LastCheck, daysAgo(10)},
      {"Game::Pass::LastCheck", GameData::Pass_LastCheck, GameData::SetPass_LastCheck, daysAgo(10)},
      {"Game::Quests::LastCheck", GameData::Quests_LastCheck, GameData::SetQuests_LastCheck, daysAgo(10)},
      {"Game::DailyRewards::LastClaim", GameData::DailyRewards_LastClaim, GameData::SetDailyRewards_LastClaim,
       daysAgo(7)},
      {"Game::MonthlyRewards::LastClaim", GameData::MonthlyRewards_LastClaim, GameData::SetMonthlyRewards_LastClaim,
       daysAgo(7)},
      {"Game::TimeVault::LastCheck", GameData::TimeVault_LastCheck, GameData::SetTimeVault_LastCheck, now},
      {"Game::TimeVault::LastClaim", GameData::TimeVault_LastClaim, GameData::SetTimeVault_LastClaim, now},
  };
  // Single-digit parts show the zero padding, and differing values show a swapped pair. The 6
  // milliseconds check that fractions of a second are kept.
  const DateTime morning(2030, 1, 2, 3, 4, 5, 6);
  for (const auto& row : rows) {
    SCOPED_TRACE(row.key);
    EXPECT_EQ(row.get(), row.absent);
    row.set(morning);
    // Month comes before day, so this is 2 January, on a 12-hour clock with three digits of
    // milliseconds. Saved dates are in this form, so another pattern would no longer match them.
    EXPECT_EQ(Preferences::GetString(row.key, ""), "01/02/2030 03:04:05.006 AM");
    EXPECT_EQ(row.get(), morning);
  }
}

// A collection's key carries its wrapper type after the name, in .NET notation, where the number
// after the backtick counts the type arguments.
TEST_F(SaveKeys, Collections) {
  const auto list = [](const std::string& key) {
    return key + "|~*~|S<Corvane.BetterPrefs+ArrayWrapper`1[System.String]>";
  };
  // The value type is part of the key, so turning a dictionary of numbers into one of flags would
  // look under a new key and leave the old entries behind.
  const auto dictionary = [](const char* key, const char* values) {
    return fmt::format("{}|~*~|S<Corvane.BetterPrefs+DictionaryWrapper`2[System.String,{}]>", key, values);
  };
  const auto numbers = [&](const char* key) { return dictionary(key, "System.Int32"); };
  const auto flags = [&](const char* key) { return dictionary(key, "System.Boolean"); };
  // Lists and dictionaries share one table through their LiveCollection base, which is all that
  // Save needs.
  const std::pair<std::string, const LiveCollection*> rows[] = {
      {list("Game::Gear::Bag"), &GameData::GetGearBag()},
      {dictionary("Game::Gear::Loadout", "System.String"), &GameData::GetGearLoadout()},
      {numbers("Game::Abilities::Levels"), &GameData::GetAbilitiesLevels()},
      {numbers("Game::Abilities::Progression"), &GameData::GetAbilitiesProgression()},
      {numbers("Game::Ads::Daily"), &GameData::GetDailyAds()},
      {flags("Game::Features::Unlocked"), &GameData::GetFeaturesUnlocked()},
      {flags("Game::Pass::Rewards"), &GameData::GetPassRewards()},
      {flags("Game::Pass::Gold::Rewards"), &GameData::GetPassGoldRewards()},
      {numbers("Game::Quests::Values::Daily"), &GameData::GetDailyQuestValues()},
      {numbers("Game::Quests::Values::Weekly"), &GameData::GetWeeklyQuestValues()},
      {numbers("Game::Quests::Values::Achievements"), &GameData::GetAchievementsQuestValues()},
      {flags("Game::Quests::Done::Daily"), &GameData::GetDailyQuestDone()},
      {flags("Game::Quests::Done::Weekly"), &GameData::GetWeeklyQuestDone()},
      {flags("Game::Quests::Done::Achievements"), &GameData::GetAchievementsQuestDone()},
      {flags("Game::Quests::Stars::Daily::Claimed"), &GameData::GetDailyStarsClaimed()},
      {flags("Game::Quests::Stars::Weekly::Claimed"), &GameData::GetWeeklyStarsClaimed()},
      {flags("Game::SkillTree::Skills"), &GameData::GetSkillTreeSkills()},
      {dictionary("Game::Stage::Data", "Corvane.Game.StageProgressionData"), &GameData::GetStagesData()},
      {list("Game::TimeVault::LastCheck::Rewards"), &GameData::GetTimeVaultLastCheckRewards()},
  };
  for (const auto& [key, collection] : rows) {
    // Obtaining the collection must not write it. As the sandbox starts without these keys, this
    // also catches two rows that save under the same one.
    EXPECT_FALSE(Preferences::HasKey(key)) << key;
    collection->Save();
    // An empty collection is written out as well, with the same data array for lists and
    // dictionaries.
    EXPECT_EQ(Preferences::GetString(key, ""), R"({"data":[]})") << key;
  }
}

}  // namespace
