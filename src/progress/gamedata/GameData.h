#pragma once

#include "engine/core/DateTime.h"
#include "foundation/currencies/Currency.h"
#include "foundation/prefs/LiveDictionary.h"
#include "foundation/prefs/LiveList.h"
#include "progress/gamedata/StageProgressionData.h"

namespace progress {

class Stages;

/// Everything that is saved of the player's progress. Single values go to the store on every access and collections
/// write themselves on every change, so there is nothing to flush.
class GameData {
 public:
  /// The result of the last run, kept until the menu has shown it.
  struct PendingStageCompletedData {
    static std::string StoredName() { return "Corvane.Game.GameData+PendingStageCompletedData"; }

    bool IsWaiting = false;
    bool IsWin = false;
    bool FirstClear = false;
    int Stage = 0;
    /// The stage's milestones, by place, that this run reached; the others that are done were reached before. It is
    /// kept under a key of its own, so that the record itself stays as older saves have it.
    std::vector<int> ReachedMilestones{};

    bool operator==(const PendingStageCompletedData&) const = default;

    REFLECT_RECORD(PendingStageCompletedData, IsWaiting, IsWin, FirstClear, Stage)

    /// One run's, so none of it is mended from another's: damaged, it is taken whole from the last good copy, or
    /// dropped.
    static std::optional<Json> Mend(const Json&, const Json*) { return std::nullopt; }
  };

  static bool AgreeToTerms();
  static void SetAgreeToTerms(bool value);
  static bool IsGameBoostPurchased();
  static void SetIsGameBoostPurchased(bool value);
  static int ShootStyle();
  static void SetShootStyle(int value);

  /// A player without a name is given one, which is stored.
  static std::string Player_Name();
  static void SetPlayer_Name(const std::string& value);
  /// The number of a `PlayerCharacterType`.
  static int Player_Character();
  static void SetPlayer_Character(int value);
  static int Player_Level();
  static void SetPlayer_Level(int value);
  static int Player_Exp();
  static void SetPlayer_Exp(int value);
  /// The level and experience that the menu has shown so far.
  static int Player_Level_UI();
  static void SetPlayer_Level_UI(int value);
  static int Player_Exp_UI();
  static void SetPlayer_Exp_UI(int value);
  /// The experience that it takes to rise from the level before to this one.
  static int GetExpForLevel(int level);

  /// Null only if the currency table lacks them.
  static Currency* Currency_Coins();
  static Currency* Currency_Gems();
  static Currency* Currency_Hero();

  /// The highest unlocked stage and the stage of the next run, from 0. They may lie past the list of stages.
  static int Stage_Current();
  static void SetStage_Current(int value);
  static int Stage_Selected();
  static void SetStage_Selected(int value);
  static PendingStageCompletedData Stage_Pending();
  static void SetStage_Pending(const PendingStageCompletedData& value);
  /// By `StageData::Id`.
  static BetterPrefsDictionary_Struct<StageProgressionData>& GetStagesData();
  static int GetStageAttempts(int stage);
  /// Records a run of the selected stage, unless that lies past the list; a first clear unlocks and selects the next.
  /// With `goBack`, the menu is loaded either way.
  static void ReportSessionEnd(bool isWon, bool goBack, float completionRate, std::vector<int> reachedMilestones = {});

  static std::string GetStageAchievementKey(int stageIndex, int achievementIndex);
  /// Marks a milestone of the selected stage as reached.
  static void SetCurrentStageAchievementDone(int achievementIndex);
  static bool IsStageAchievementDone(int stageIndex, int achievementIndex);

  /// The feature that waits to be announced, and the new weapon to offer in the next run; empty for none.
  static std::string New_UnlockedId();
  static void SetNew_UnlockedId(const std::string& value);
  static std::string New_UnlockedWeaponToPick();
  static void SetNew_UnlockedWeaponToPick(const std::string& value);
  /// Queues the announcement of the first feature that opens at the current stage, if it asks for one.
  static void UpdateUnlockedFeatures();
  static bool IsHeroUnlocked(std::string_view heroId);
  static BetterPrefsDictionary_Boolean& GetFeaturesUnlocked();

  /// Weapon levels and cards, by the name of the `WeaponType`.
  static BetterPrefsDictionary_Int& GetAbilitiesLevels();
  static BetterPrefsDictionary_Int& GetAbilitiesProgression();
  /// How many skill-tree upgrades were bought.
  static int SkillTreeIndex();
  static void SetSkillTreeIndex(int value);
  static BetterPrefsDictionary_Boolean& GetSkillTreeSkills();
  /// Gear as JSON texts: what is spare, and what is worn by the name of its type.
  static BetterPrefsListString& GetGearBag();
  static BetterPrefsDictionary_String& GetGearLoadout();

  /// The roll-overs. Each acts on its first call of a day later than its last check, so a clock set back gains nothing.
  static void RefreshQuests();
  static void RefreshPass();
  static void RefreshAds();

  /// The number of quest days seen, less one.
  static int Day();
  static void SetDay(int value);
  /// These two change the daily, the weekly and the lifetime counter alike. Counters saturate.
  static void AddQuestValue(const std::string& key, int amount);
  static void SetQuestValue(const std::string& key, int value);
  static BetterPrefsDictionary_Int& GetDailyQuestValues();
  static BetterPrefsDictionary_Int& GetWeeklyQuestValues();
  static BetterPrefsDictionary_Int& GetAchievementsQuestValues();
  static BetterPrefsDictionary_Boolean& GetDailyQuestDone();
  static BetterPrefsDictionary_Boolean& GetWeeklyQuestDone();
  static BetterPrefsDictionary_Boolean& GetAchievementsQuestDone();
  static int Quests_Stars_Daily();
  static void SetQuests_Stars_Daily(int value);
  static int Quests_Stars_Weekly();
  static void SetQuests_Stars_Weekly(int value);
  static BetterPrefsDictionary_Boolean& GetDailyStarsClaimed();
  static BetterPrefsDictionary_Boolean& GetWeeklyStarsClaimed();

  static int Pass_Counter();
  static void SetPass_Counter(int value);
  static BetterPrefsDictionary_Boolean& GetPassRewards();
  static BetterPrefsDictionary_Boolean& GetPassGoldRewards();
  static BetterPrefsDictionary_Int& GetDailyAds();
  /// The index of each login calendar's next reward.
  static int DailyRewards_Day();
  static void SetDailyRewards_Day(int value);
  static int MonthlyRewards_Day();
  static void SetMonthlyRewards_Day(int value);
  static BetterPrefsListString& GetTimeVaultLastCheckRewards();

  /// The first read of a date that is missing or unreadable stores its default: here, 101 years ago.
  static DateTime FirstLogin();
  static void SetFirstLogin(DateTime value);
  /// The last checks of ads, the pass and the quests default to ten days before their first read.
  static DateTime Ads_LastCheck();
  static void SetAds_LastCheck(DateTime value);
  static DateTime Pass_LastCheck();
  static void SetPass_LastCheck(DateTime value);
  static DateTime Quests_LastCheck();
  static void SetQuests_LastCheck(DateTime value);
  /// The last claims of both login calendars default to a week before their first read.
  static DateTime DailyRewards_LastClaim();
  static void SetDailyRewards_LastClaim(DateTime value);
  static DateTime MonthlyRewards_LastClaim();
  static void SetMonthlyRewards_LastClaim(DateTime value);
  /// The vault's last claim defaults to the moment of its first read, and its last check to that claim.
  static DateTime TimeVault_LastClaim();
  static void SetTimeVault_LastClaim(DateTime value);
  static DateTime TimeVault_LastCheck();
  static void SetTimeVault_LastCheck(DateTime value);

 private:
  static BetterPrefsDictionary_Int& StageAttempts();
  static const Stages* GetStageData();
  static void InitStageData(const Stages& data, const std::string& levelId);
  static void TryUpdateStageProgression(const std::string& levelId, float completionRate);
  static void UpdateStageAttempts(int stage);
  static void UpdatePendingStageData(bool isWon, std::vector<int> reachedMilestones);
  static bool IsStageFirstClear(bool isWon);
  static void OnStageFirstClear();
};

}  // namespace progress
