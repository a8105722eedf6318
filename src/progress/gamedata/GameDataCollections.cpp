/*
 * Binds each saved list and dictionary to its key in the store and hands it out by reference. All
 * of them are members of one struct, which a single accessor takes from a runtime slot, so the
 * getters here and the code in the rest of GameData work on the same objects. A caller changes a
 * collection through its reference, and the collection writes itself to the store. The roll-overs
 * clear the daily, weekly and pass collections in place, so a reference that a caller got earlier
 * sees them emptied too.
 */
#include "progress/gamedata/GameData.h"

namespace progress {
namespace {

// These keys are part of the save format: under a changed key a collection would no longer find
// what players have stored. Each must also stay unique, since two members under one key would
// overwrite each other.
struct Collections {
  BetterPrefsListString gearBag{"Game::Gear::Bag"};
  BetterPrefsDictionary_String gearLoadout{"Game::Gear::Loadout"};
  BetterPrefsDictionary_Int abilitiesLevels{"Game::Abilities::Levels"};
  BetterPrefsDictionary_Int abilitiesProgression{"Game::Abilities::Progression"};
  BetterPrefsDictionary_Int dailyAds{"Game::Ads::Daily"};
  BetterPrefsDictionary_Boolean featuresUnlocked{"Game::Features::Unlocked"};
  BetterPrefsDictionary_Boolean passRewards{"Game::Pass::Rewards"};
  BetterPrefsDictionary_Boolean passGoldRewards{"Game::Pass::Gold::Rewards"};
  // The three sets of values hold the same quest keys, kept apart so that a new day or week can
  // clear its own and leave the others.
  BetterPrefsDictionary_Int dailyQuestValues{"Game::Quests::Values::Daily"};
  BetterPrefsDictionary_Int weeklyQuestValues{"Game::Quests::Values::Weekly"};
  // Besides lifetime quest counters this holds the milestones reached, under keys such as
  // "stage_2_achievement_0", so clearing it would forget those as well.
  BetterPrefsDictionary_Int achievementsQuestValues{"Game::Quests::Values::Achievements"};
  BetterPrefsDictionary_Boolean dailyQuestDone{"Game::Quests::Done::Daily"};
  BetterPrefsDictionary_Boolean weeklyQuestDone{"Game::Quests::Done::Weekly"};
  BetterPrefsDictionary_Boolean achievementsQuestDone{"Game::Quests::Done::Achievements"};
  BetterPrefsDictionary_Boolean dailyStarsClaimed{"Game::Quests::Stars::Daily::Claimed"};
  BetterPrefsDictionary_Boolean weeklyStarsClaimed{"Game::Quests::Stars::Weekly::Claimed"};
  BetterPrefsDictionary_Boolean skillTreeSkills{"Game::SkillTree::Skills"};
  // Keyed by the stage's Id, while the attempts below are keyed by its index as text, "3" for the
  // fourth stage. If the stages were reordered, progress would follow the stage but attempts would
  // stay with the place.
  BetterPrefsDictionary_Struct<StageProgressionData> stagesData{"Game::Stage::Data"};
  BetterPrefsDictionary_Int stageAttempts{"Game::Stage::Attempts"};
  BetterPrefsListString timeVaultLastCheckRewards{"Game::TimeVault::LastCheck::Rewards"};
};

Collections& All() { return Runtime::Slot<Collections>(); }

}  // namespace

BetterPrefsListString& GameData::GetGearBag() { return All().gearBag; }
BetterPrefsDictionary_String& GameData::GetGearLoadout() { return All().gearLoadout; }
BetterPrefsDictionary_Int& GameData::GetAbilitiesLevels() { return All().abilitiesLevels; }
BetterPrefsDictionary_Int& GameData::GetAbilitiesProgression() { return All().abilitiesProgression; }
BetterPrefsDictionary_Int& GameData::GetDailyAds() { return All().dailyAds; }
BetterPrefsDictionary_Boolean& GameData::GetFeaturesUnlocked() { return All().featuresUnlocked; }
BetterPrefsDictionary_Boolean& GameData::GetPassRewards() { return All().passRewards; }
BetterPrefsDictionary_Boolean& GameData::GetPassGoldRewards() { return All().passGoldRewards; }
BetterPrefsDictionary_Int& GameData::GetDailyQuestValues() { return All().dailyQuestValues; }
BetterPrefsDictionary_Int& GameData::GetWeeklyQuestValues() { return All().weeklyQuestValues; }
BetterPrefsDictionary_Int& GameData::GetAchievementsQuestValues() { return All().achievementsQuestValues; }
BetterPrefsDictionary_Boolean& GameData::GetDailyQuestDone() { return All().dailyQuestDone; }
BetterPrefsDictionary_Boolean& GameData::GetWeeklyQuestDone() { return All().weeklyQuestDone; }
BetterPrefsDictionary_Boolean& GameData::GetAchievementsQuestDone() { return All().achievementsQuestDone; }
BetterPrefsDictionary_Boolean& GameData::GetDailyStarsClaimed() { return All().dailyStarsClaimed; }
BetterPrefsDictionary_Boolean& GameData::GetWeeklyStarsClaimed() { return All().weeklyStarsClaimed; }
BetterPrefsDictionary_Boolean& GameData::GetSkillTreeSkills() { return All().skillTreeSkills; }
BetterPrefsDictionary_Struct<StageProgressionData>& GameData::GetStagesData() { return All().stagesData; }
// Private, unlike the other getters: attempts are read through GetStageAttempts and raised by
// ReportSessionEnd.
BetterPrefsDictionary_Int& GameData::StageAttempts() { return All().stageAttempts; }
BetterPrefsListString& GameData::GetTimeVaultLastCheckRewards() { return All().timeVaultLastCheckRewards; }

}  // namespace progress
