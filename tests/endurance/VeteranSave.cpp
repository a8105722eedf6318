/*
 * Makes a save by running a game: `Prepare` fills in the progress, the hub and vault are visited
 * by touch, and then the waiting rewards are set directly. After a restart the save text is read
 * from the device's storage. The rewards come after the last `ReturnToHub`, which would otherwise
 * work through what the hub has to show.
 */
#include "endurance/VeteranSave.h"

#include "campaign/TypicalPlayer.h"
#include "endurance/WayHome.h"
#include "engine/store/Preferences.h"
#include "engine/store/SaveFiles.h"
#include "progress/gamedata/GameData.h"

namespace endurance {

using namespace progress;

namespace {

constexpr int kStage = 24;

void Prepare() {
  GameData::SetStage_Current(kStage);
  GameData::SetStage_Selected(kStage);
  campaign::EquipFor(kStage);
  for (const auto& weapon : GameData::GetAbilitiesLevels().GetKeys())
    GameData::GetAbilitiesProgression().Set(weapon, 1);
  GameData::Currency_Coins()->SetValue(50'000);
  GameData::Currency_Gems()->SetValue(3000);
  GameData::Currency_Hero()->SetValue(40);
  GameData::SetPlayer_Character(1);
  GameData::SetPlayer_Level(9);
  // Kept equal to the level, because `ReturnToHub` takes a difference between the two as something
  // still to be shown.
  GameData::SetPlayer_Level_UI(9);
  GameData::SetPlayer_Exp(10);
  GameData::SetShootStyle(0);
  GameData::SetIsGameBoostPurchased(false);
  GameData::SetDailyRewards_Day(2);
  GameData::SetMonthlyRewards_Day(11);
}

}  // namespace

SavedValues VeteranSave() {
  support::Game game(Prepare);
  ReturnToHub(game);
  GameData::SetTimeVault_LastClaim(game.device.LocalTime() - TimeSpan::FromHours(5));
  GameData::SetTimeVault_LastCheck(GameData::TimeVault_LastClaim());
  game.Tap("Hub/Vault");
  ReturnToHub(game);

  GameData::SetPass_Counter(30);
  GameData::SetQuests_Stars_Daily(40);
  GameData::SetQuests_Stars_Weekly(40);
  GameData::AddQuestValue("Battle", 5);
  GameData::GetDailyAds().Set("Roulette", 1);
  GameData::SetCurrentStageAchievementDone(0);
  GameData::ReportSessionEnd(true, false, 1);
  GameData::SetStage_Selected(kStage);
  // `ReturnToHub` cannot finish while this is set, so no walk to the hub may follow.
  GameData::SetNew_UnlockedId("weapon.Boomerang");
  GameData::SetNew_UnlockedWeaponToPick("weapon.Boomerang");
  Preferences::SetInt("Game::Roulette::OwedPrize", 1);
  game.Restart();
  return ReadSaveText(game.device.storage.files.at(SaveFiles::kSave), SaveFiles::kSave);
}

}  // namespace endurance
