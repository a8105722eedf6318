/*
 * Checks when features and heroes open, using small gate tables put in place of the game's own
 * and, in the last test, the tables that the game ships with. Progress is set through GameData or
 * the clock, and FeaturesSettings and the hero data are then asked what is open. Heroes and
 * features depend on each other, as a feature may wait for a hero whose own gate is a feature of
 * the same table.
 */
#include "foundation/helpers/DateHelpers.h"
#include "progress/features/FeaturesSettings.h"
#include "progress/gamedata/GameData.h"
#include "progress/heroes/PlayerCharacterDataSO.h"
#include "progress/quests/Quests.h"
#include "support/Sandbox.h"

namespace {

using namespace progress;
using Hero = PlayerCharacterDataSO;

class Features : public testing::Test {
 protected:
  Features() {
    // "level" names no gate type and so gets a level gate. "hero.triangle" is listed twice, and
    // the tests expect its first entry, with stage 3, to count.
    sandbox.device.SetAsset("data/FeaturesSettings.json", R"({"type": "FeaturesSettings", "Settings": [
        {"Id": "level", "Value": 3},
        {"Id": "hero.triangle", "GateType": "Stage", "Value": 3},
        {"Id": "hero.triangle", "GateType": "Stage"},
        {"Id": "day", "GateType": "Day", "Value": 2},
        {"Id": "wave", "GateType": "Hero", "HeroId": "hero.triangle"}]})");
    // The sandbox is already running, so it is restarted to read the new table.
    sandbox.Restart();
    GameData::SetFirstLogin(DateHelpers::Now());
  }

  static std::string State(std::string_view id) {
    // "both" stands for a feature that is locked and yet just unlocked. No test expects it, so
    // such a contradiction shows up as a mismatch.
    if (!FeaturesSettings::CanUseFeature(id)) return FeaturesSettings::IsFeatureJustUnlocked(id) ? "both" : "locked";
    return FeaturesSettings::IsFeatureJustUnlocked(id) ? "new" : "open";
  }

  support::Sandbox sandbox;
};

TEST_F(Features, LevelAndStageGatesAreNewAtExactlyTheirValue) {
  // The level gate follows the level shown in the interface. If it went by this 9, "level" would
  // be open in all three cases.
  GameData::SetPlayer_Level(9);
  const std::pair<int, const char*> cases[] = {{2, "locked"}, {3, "new"}, {4, "open"}};
  for (const auto& [reached, state] : cases) {
    GameData::SetPlayer_Level_UI(reached);
    GameData::SetStage_Current(reached);
    EXPECT_EQ(State("level"), state);
    EXPECT_EQ(State("hero.triangle"), state);
    // A hero gate has no value to pass, so "wave" is still new at 4, where the hero's own feature
    // is merely open.
    EXPECT_EQ(State("wave"), reached < 3 ? "locked" : "new");
    EXPECT_EQ(State("unlisted"), "locked");
  }
  FeaturesSettings::FeatureSettingsData feature;
  EXPECT_TRUE(FeaturesSettings::TryGetFirstFeatureSettingsUnlockedAtStage(3, feature));
  EXPECT_EQ(feature.Id, "hero.triangle");
  // Nothing has a stage gate at 2; the day gate with that value does not count.
  EXPECT_FALSE(FeaturesSettings::TryGetFirstFeatureSettingsUnlockedAtStage(2, feature));
}

TEST_F(Features, ADayGateIsNewDuringTheDayOnWhichItOpens) {
  // The gate opens two full days after the first login and is new until the third is full. A clock
  // set to before the login leaves it locked.
  const std::pair<double, const char*> cases[] = {
      {-1, "locked"}, {1.999, "locked"}, {2, "new"}, {2.999, "new"}, {3, "open"}};
  for (const auto& [days, state] : cases) {
    sandbox.device.SetLocalTime(GameData::FirstLogin() + TimeSpan::FromDays(days));
    EXPECT_EQ(State("day"), state) << days;
  }
}

TEST_F(Features, TwoHeroesAreOwnedWhateverTheTableSays) {
  const auto owned = [] {
    std::string ids;
    for (const Hero* hero : Hero::GetAllPlayerCharacterData()) {
      if (hero->IsUnlocked()) ids += Hero::GetHeroId(hero->CharacterType()) + " ";
    }
    return ids;
  };
  // The table does not list these two, and an unlisted feature is locked, so they must be owned
  // without asking it.
  EXPECT_EQ(owned(), "hero.diamond hero.square ");
  GameData::SetStage_Current(3);
  EXPECT_EQ(owned(), "hero.diamond hero.square hero.triangle ");
  EXPECT_TRUE(Hero::GetPlayerCharacterData(Hero::FIRST_HERO)->IsSelected());

  const support::ExpectedLog log("No player character data found for None");
  EXPECT_EQ(Hero::GetPlayerCharacterData(PlayerCharacterType::None), nullptr);
}

TEST_F(Features, DailyQuestSetsTakeTurnsInTheOrderOfTheirDays) {
  sandbox.device.SetAsset("data/dailyquests/A.json", R"({"type": "Quests_Daily", "Day": -1})");
  sandbox.device.SetAsset("data/dailyquests/B.json", R"({"type": "Quests_Daily", "Day": -2})");
  // By their days, -2 and -1, B comes first and A second. Asking for a day below zero gives the
  // first set, and a day past the end wraps round: the count plus 1 gives the second.
  EXPECT_EQ(Quests_Daily::Get(-1)->Name(), "B");
  EXPECT_EQ(Quests_Daily::Get(Count(Quests_Daily::GetAll()) + 1)->Name(), "A");
}

TEST(FeatureTable, GatesThatLeadBackToThemselvesAreLockedAndToldOnce) {
  support::Sandbox sandbox;
  sandbox.device.SetAsset("data/FeaturesSettings.json", R"({"type": "FeaturesSettings", "Settings": [
      {"Id": "hero.square", "GateType": "Hero", "HeroId": "hero.square"},
      {"Id": "hero.triangle", "GateType": "Hero", "HeroId": "wave"},
      {"Id": "wave", "GateType": "Hero", "HeroId": "hero.triangle"},
      {"Id": "bonus", "GateType": "Hero", "HeroId": "hero.diamond"}]})");
  sandbox.Restart();
  {
    const support::ExpectedLog log("The gate of feature 'hero.square' leads back to itself through its heroes");
    EXPECT_FALSE(FeaturesSettings::CanUseFeature("hero.square"));
  }
  const support::ExpectedLog log("leads back to itself");
  for (int query = 0; query < 2; ++query) {
    EXPECT_FALSE(FeaturesSettings::IsFeatureJustUnlocked("hero.square"));
    EXPECT_FALSE(FeaturesSettings::CanUseFeature("wave"));
    EXPECT_FALSE(Hero::GetPlayerCharacterData(PlayerCharacterType::Triangle)->IsUnlocked());
  }
  // The square was already told of above. The two are the walk from "wave", which comes back at
  // "wave", and the one from the triangle; the second round of queries adds none.
  EXPECT_EQ(log.Count(), 2) << "once for each gate at which a walk came back";
  EXPECT_TRUE(FeaturesSettings::CanUseFeature("bonus"));
}

TEST(FeatureTable, EverythingOpensWithinTheCampaignAndNoAnnouncementIsHidden) {
  const support::Sandbox sandbox;
  for (const auto& feature : FeaturesSettings::GetFile()->Settings) {
    if (!feature.ShowUnlockIndication) continue;
    GameData::SetStage_Current(feature.Value);
    GameData::UpdateUnlockedFeatures();
    // If two announced features opened at the same stage, one would take the other's place here
    // and the check would fail.
    EXPECT_EQ(GameData::New_UnlockedId(), feature.Id);
  }
  GameData::SetStage_Current(39);
  for (const auto& feature : FeaturesSettings::GetFile()->Settings) {
    EXPECT_TRUE(FeaturesSettings::CanUseFeature(feature)) << feature.Id;
  }
  for (const Hero* hero : Hero::GetAllPlayerCharacterData()) EXPECT_TRUE(hero->IsUnlocked()) << hero->Name();
}

}  // namespace
