/*
 * Shows the pause popup, reports the pause and its end, and either resumes play or leaves for the
 * menu. Leaving sets `_isLeaving`, after which `Continue` does nothing, so play cannot resume
 * while the menu loads.
 */
#include "run/screens/PauseScreen.h"

#include "engine/ui/Text.h"
#include "foundation/app/LevelLoader.h"
#include "foundation/publisher/Marlinth.h"
#include "progress/gamedata/GameData.h"

namespace run {

REGISTER(PauseScreen)

void PauseScreen::Show() {
  BaseGameScreen::Show();
  // Stages count from zero, so stage 0 reads "Stage 1".
  _txtStage->SetText(fmt::format("Stage {}", GameData::Stage_Selected() + 1));
  Marlinth::OnGamePaused(true);
}

void PauseScreen::Continue() {
  if (_isLeaving) return;
  Hide();
  Marlinth::OnGamePaused(false);
}

void PauseScreen::ReturnToMenu() {
  // A second press during loading stops here, so the departure is reported once.
  if (LevelLoader::IsLoading()) return;
  _isLeaving = true;
  const int stage = GameData::Stage_Selected();
  Marlinth::TrackCustomEvent("stage_player_left",
                             {{"stage_selected", std::to_string(stage)},
                              {"progression", fmt::format("{}", _sectionManager->GetCurrentProgression())},
                              {"stage_attempts", std::to_string(GameData::GetStageAttempts(stage))}});
  LevelLoader::LoadLevel(kMenuScene);
}

}  // namespace run
