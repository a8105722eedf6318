/*
 * Keeps the player's progress in BetterPrefs, under a key for each value. Setters store numbers
 * with little or no checking and the getters of counts bring them into range, so a bad number is
 * caught on reading, whoever wrote it. A pending stage takes two keys, a record and its
 * milestones, which have to be written and rescued together. Currencies are only looked up here,
 * in CurrencyManager.
 */
#include "progress/gamedata/GameData.h"

#include <charconv>

#include "engine/store/Preferences.h"
#include "foundation/currencies/CurrencyManager.h"
#include "foundation/helpers/BetterRandom.h"
#include "progress/heroes/PlayerCharacterType.h"

namespace progress {
namespace {

// These names are how values are found in existing saves, so after a change to one its old value
// is no longer read.
constexpr const char* kAgreeToTerms = "Game::AgreeToTerms";
constexpr const char* kBoost = "Game::Boost";
constexpr const char* kPlayerName = "Game::Player::Name";
constexpr const char* kStageCurrent = "Game::Stage::Current";
constexpr const char* kStageSelected = "Game::Stage::Selected";
constexpr const char* kStagePending = "Game::Stage::Pending";
constexpr const char* kStagePendingMilestones = "Game::Stage::Pending::Milestones";
constexpr const char* kPendingFeature = "Game::Features::Pending";
constexpr const char* kPendingWeapon = "Game::Weapons::Pending";
constexpr const char* kPlayerCharacter = "Game::Player::Character";
constexpr const char* kPlayerLevel = "Game::Player::Level";
constexpr const char* kPlayerExp = "Game::Player::Exp";
// The UI pair has keys of its own, so setting the level or the experience does not move what the
// UI has stored.
constexpr const char* kPlayerLevelUI = "Game::Player::Level::UI";
constexpr const char* kPlayerExpUI = "Game::Player::Exp::UI";
constexpr const char* kShootStyle = "Game::Shootstyle";
constexpr const char* kSkillTreeIndex = "Game::SkillTree::Index";
constexpr const char* kDay = "Game::Day";
constexpr const char* kQuestsStarsDaily = "Game::Quests::Stars::Daily";
constexpr const char* kQuestsStarsWeekly = "Game::Quests::Stars::Weekly";
constexpr const char* kPassCounter = "Game::Pass::Counter";
constexpr const char* kDailyRewardsDay = "Game::DailyRewards::Day";
constexpr const char* kMonthlyRewardsDay = "Game::MonthlyRewards::Day";

/// No player gets this far, and sums of such counts cannot overflow.
constexpr int kMostCounted = 1'000'000;

/// A damaged save may hold any number; the game only sees those that it can work with.
int GetClampedCount(const char* key, int first = 0) {
  // The first value is both the default for a missing key and the lower bound. For a level, which
  // starts at 1, a stored -5 reads as 1 and 2,000,000 reads as 1,000,000; the save itself is left
  // alone.
  return Clamp(BetterPrefs::GetInt(key, first), first, kMostCounted);
}

}  // namespace

// Only a stored 1 counts as agreement; any other number reads as no.
bool GameData::AgreeToTerms() { return BetterPrefs::GetInt(kAgreeToTerms) == 1; }
void GameData::SetAgreeToTerms(bool value) { BetterPrefs::SetInt(kAgreeToTerms, value ? 1 : 0); }
bool GameData::IsGameBoostPurchased() { return BetterPrefs::GetBool(kBoost); }
void GameData::SetIsGameBoostPurchased(bool value) { BetterPrefs::SetBool(kBoost, value); }

// A getter that may write: the first call for a player without a name makes one up and saves it,
// so that later calls give the same. Storing an empty name therefore leads to a new one.
std::string GameData::Player_Name() {
  if (BetterPrefs::GetString(kPlayerName).empty()) {
    SetPlayer_Name(fmt::format("Player{}", BetterRandom::Range(10000, 100000)));
  }
  return BetterPrefs::GetString(kPlayerName);
}
void GameData::SetPlayer_Name(const std::string& value) { BetterPrefs::SetString(kPlayerName, value); }

Currency* GameData::Currency_Coins() { return CurrencyManager::GetCurrency(kCoinsId); }
Currency* GameData::Currency_Gems() { return CurrencyManager::GetCurrency(kGemsId); }
Currency* GameData::Currency_Hero() { return CurrencyManager::GetCurrency(kHeroShardsId); }

int GameData::Stage_Current() { return GetClampedCount(kStageCurrent); }
// Negative values are stopped on writing as well, while the upper limit is left to the getter.
void GameData::SetStage_Current(int value) { BetterPrefs::SetInt(kStageCurrent, std::max(value, 0)); }
int GameData::Stage_Selected() { return GetClampedCount(kStageSelected); }
void GameData::SetStage_Selected(int value) { BetterPrefs::SetInt(kStageSelected, std::max(value, 0)); }

// Reads the record first, since the copy of the save that it came from decides which milestones
// belong to it. This may rewrite or delete the stored milestones.
GameData::PendingStageCompletedData GameData::Stage_Pending() {
  PendingStageCompletedData pending;
  // The lambda does the reading, and the returned source tells which copy it was done on. Each run
  // replaces the whole record, so nothing of an earlier run would remain.
  const auto source = BetterPrefs::ReadRescued<PendingStageCompletedData>(
      kStagePending, [&] { pending = BetterPrefs::GetStruct<PendingStageCompletedData>(kStagePending); });
  // The milestones are the same run's, so they come from the same copy of the save.
  if (source != BetterPrefs::Source::AsItStood) {
    // Only a record from the last good copy has milestones to go with it. With any other rescue
    // there are none to trust, so they are dropped.
    const auto older = source == BetterPrefs::Source::LastGood
                           ? engine::Preferences::GetLastGoodString(kStagePendingMilestones)
                           : std::nullopt;
    // Written back before the text is read below, so this call and later ones find the matching
    // milestones under the usual key. If the last good copy had none, the key is deleted, or those
    // of another run would be read with this record.
    older ? BetterPrefs::SetString(kStagePendingMilestones, *older) : BetterPrefs::DeleteKey(kStagePendingMilestones);
  }
  pending.Stage = Clamp(pending.Stage, 0, kMostCounted);
  // Places joined by commas; anything else is passed over.
  const std::string milestones = BetterPrefs::GetString(kStagePendingMilestones);
  for (const char* at = milestones.data(); at < milestones.data() + milestones.size(); ++at) {
    int place = 0;
    const auto [end, fault] = std::from_chars(at, milestones.data() + milestones.size(), place);
    // A minus sign is read as part of its number, so "-4" is dropped whole and does not turn into
    // 4.
    if (fault == std::errc() && place >= 0) pending.ReachedMilestones.push_back(place);
    // In "3,7" the 3 ends at the comma, the loop's own step passes over that, and 7 is read next.
    // Where no number begins, the step moves on by one character, so "x5" gives 5. After the last
    // number the step goes one beyond the end, which is why the loop compares with less-than.
    at = fault == std::errc() ? end : at;
  }
  return pending;
}
void GameData::SetStage_Pending(const PendingStageCompletedData& value) {
  BetterPrefs::SetStruct(kStagePending, value);
  if (value.ReachedMilestones.empty()) {
    // With none reached the key has to go, or the next read would add an earlier run's milestones
    // to this record.
    BetterPrefs::DeleteKey(kStagePendingMilestones);
  } else {
    std::string milestones;
    // The comma goes in front of every place but the first, so 3 and 7 become "3,7", the form that
    // Stage_Pending reads.
    for (const int place : value.ReachedMilestones)
      milestones += (milestones.empty() ? "" : ",") + std::to_string(place);
    BetterPrefs::SetString(kStagePendingMilestones, milestones);
  }
}

std::string GameData::New_UnlockedId() { return BetterPrefs::GetString(kPendingFeature); }
void GameData::SetNew_UnlockedId(const std::string& value) { BetterPrefs::SetString(kPendingFeature, value); }
std::string GameData::New_UnlockedWeaponToPick() { return BetterPrefs::GetString(kPendingWeapon); }
void GameData::SetNew_UnlockedWeaponToPick(const std::string& value) { BetterPrefs::SetString(kPendingWeapon, value); }

int GameData::Player_Character() {
  const auto hero = static_cast<PlayerCharacterType>(BetterPrefs::GetInt(kPlayerCharacter));
  // A stored number that has no name in the enum, or None, is answered as Square, so callers get a
  // hero that exists. The save keeps its number.
  const bool isKnown = hero != PlayerCharacterType::None && !EnumName(hero).empty();
  return static_cast<int>(isKnown ? hero : PlayerCharacterType::Square);
}
void GameData::SetPlayer_Character(int value) { BetterPrefs::SetInt(kPlayerCharacter, value); }
int GameData::Player_Level() { return GetClampedCount(kPlayerLevel, 1); }
// Stored as given; a value below 1 reads back as 1.
void GameData::SetPlayer_Level(int value) { BetterPrefs::SetInt(kPlayerLevel, value); }
int GameData::Player_Exp() { return GetClampedCount(kPlayerExp); }
void GameData::SetPlayer_Exp(int value) { BetterPrefs::SetInt(kPlayerExp, value); }
int GameData::Player_Level_UI() { return GetClampedCount(kPlayerLevelUI, 1); }
void GameData::SetPlayer_Level_UI(int value) { BetterPrefs::SetInt(kPlayerLevelUI, value); }
int GameData::Player_Exp_UI() { return GetClampedCount(kPlayerExpUI); }
void GameData::SetPlayer_Exp_UI(int value) { BetterPrefs::SetInt(kPlayerExpUI, value); }
// Not clamped, unlike the counts around it, so a caller may see any stored number.
int GameData::ShootStyle() { return BetterPrefs::GetInt(kShootStyle); }
void GameData::SetShootStyle(int value) { BetterPrefs::SetInt(kShootStyle, value); }
int GameData::SkillTreeIndex() { return GetClampedCount(kSkillTreeIndex); }
void GameData::SetSkillTreeIndex(int value) { BetterPrefs::SetInt(kSkillTreeIndex, value); }
// Starts at -1, so that a player with no stored day can be told from one on day 0.
int GameData::Day() { return GetClampedCount(kDay, -1); }
void GameData::SetDay(int value) { BetterPrefs::SetInt(kDay, value); }
// This count and those below it share one rule: they read as 0 until they are set, and never as
// less.
int GameData::Quests_Stars_Daily() { return GetClampedCount(kQuestsStarsDaily); }
void GameData::SetQuests_Stars_Daily(int value) { BetterPrefs::SetInt(kQuestsStarsDaily, value); }
int GameData::Quests_Stars_Weekly() { return GetClampedCount(kQuestsStarsWeekly); }
void GameData::SetQuests_Stars_Weekly(int value) { BetterPrefs::SetInt(kQuestsStarsWeekly, value); }
int GameData::Pass_Counter() { return GetClampedCount(kPassCounter); }
void GameData::SetPass_Counter(int value) { BetterPrefs::SetInt(kPassCounter, value); }
int GameData::DailyRewards_Day() { return GetClampedCount(kDailyRewardsDay); }
void GameData::SetDailyRewards_Day(int value) { BetterPrefs::SetInt(kDailyRewardsDay, value); }
int GameData::MonthlyRewards_Day() { return GetClampedCount(kMonthlyRewardsDay); }
void GameData::SetMonthlyRewards_Day(int value) { BetterPrefs::SetInt(kMonthlyRewardsDay, value); }

}  // namespace progress
