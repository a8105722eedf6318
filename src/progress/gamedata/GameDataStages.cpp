/*
 * Records how a run of the selected stage ended. ReportSessionEnd makes sure that the stage has a
 * record, raises its best rate, counts the attempt and leaves the result for the menu. These steps
 * read the selected stage from the store, and a first clear moves it on, so whatever concerns the
 * stage just played has to be done before that.
 */
#include "foundation/app/LevelLoader.h"
#include "foundation/helpers/ResourceHandler.h"
#include "progress/gamedata/GameData.h"
#include "progress/stages/Stages.h"

namespace progress {

std::string GameData::GetStageAchievementKey(int stageIndex, int achievementIndex) {
  return fmt::format("stage_{}_achievement_{}", stageIndex, achievementIndex);
}

void GameData::SetCurrentStageAchievementDone(int achievementIndex) {
  GetAchievementsQuestValues().Set(GetStageAchievementKey(Stage_Selected(), achievementIndex), 1);
}

bool GameData::IsStageAchievementDone(int stageIndex, int achievementIndex) {
  // Only the key's presence counts; the 1 stored with it is never looked at here.
  return GetAchievementsQuestValues().HasKey(GetStageAchievementKey(stageIndex, achievementIndex));
}

int GameData::GetStageAttempts(int stage) { return StageAttempts().GetOr(std::to_string(stage)); }

void GameData::ReportSessionEnd(bool isWon, bool goBack, float completionRate, std::vector<int> reachedMilestones) {
  if (const Stages* stages = GetStageData()) {
    const std::string& levelId = stages->StagesInformation[Stage_Selected()].Id;
    // Comes before the update, which reads the stage's record and needs it to exist.
    InitStageData(*stages, levelId);
    TryUpdateStageProgression(levelId, completionRate);
    UpdateStageAttempts(Stage_Selected());
    // Stays last because it may select the next stage: after a first clear of stage 3, an attempt
    // counted later would go to stage 4.
    UpdatePendingStageData(isWon, std::move(reachedMilestones));
  }
  if (goBack) LevelLoader::LoadLevel(kMenuScene);
}

const Stages* GameData::GetStageData() {
  const auto& all = ResourcesHandler<Stages>::GetItems();
  const int stage = Stage_Selected();
  // The selection can lie past the end: with ten stages, 0 to 9, a first clear of 9 selects 10.
  // Runs are then not recorded, and the callers may index the list without a check of their own.
  return all.size() == 1 && stage >= 0 && stage < Count(all[0]->StagesInformation) ? all[0] : nullptr;
}

void GameData::InitStageData(const Stages& data, const std::string& levelId) {
  if (GetStagesData().HasKey(levelId)) return;
  const std::size_t milestones = data.StagesInformation[Stage_Selected()].Milestones.size();
  // Starts at rate 0 with one unset flag for each milestone. An existing record is left alone,
  // even if the stage has since gained milestones.
  GetStagesData().Set(levelId, {0, std::vector<bool>(milestones)});
}

void GameData::TryUpdateStageProgression(const std::string& levelId, float completionRate) {
  const StageProgressionData& best = GetStagesData()[levelId];
  const float rate = Clamp01(completionRate);
  // Only a better rate is stored: after 0.6, a run of 0.4 changes nothing. The flags are passed
  // along because Set replaces the whole record.
  if (rate > best.CompletionRate) GetStagesData().Set(levelId, {rate, best.Claimed});
}

void GameData::UpdateStageAttempts(int stage) {
  StageAttempts().Set(std::to_string(stage), SaturatingAdd(GetStageAttempts(stage), 1));
}

void GameData::UpdatePendingStageData(bool isWon, std::vector<int> reachedMilestones) {
  // Built before the stages advance, since both the first-clear test and the stage number depend
  // on the selection. A first clear of stage 3 is reported as 3, although 4 is selected by the
  // time it is stored.
  const PendingStageCompletedData result{true, isWon, IsStageFirstClear(isWon), Stage_Selected(),
                                         std::move(reachedMilestones)};
  if (result.FirstClear) OnStageFirstClear();
  SetStage_Pending(result);
}

bool GameData::IsStageFirstClear(bool isWon) { return isWon && Stage_Selected() == Stage_Current(); }

void GameData::OnStageFirstClear() {
  SetStage_Current(Stage_Current() + 1);
  SetStage_Selected(Stage_Current());
  // Looks features up by the current stage, so it has to follow the raise above.
  UpdateUnlockedFeatures();
}

}  // namespace progress
