/*
 * Turns saved stage numbers and the section state into what the publisher's SDK is given. The
 * context is set on the session, while the start and end reports carry their own level and
 * properties, read from the saved data at the moment of the call.
 */
#include "run/stage/RunAnalytics.h"

#include "foundation/publisher/Marlinth.h"
#include "progress/gamedata/GameData.h"
#include "run/core/RunState.h"

namespace run {
namespace {

std::string Attempts() { return std::to_string(GameData::GetStageAttempts(GameData::Stage_Selected())); }

// The stage reached is the current one, but the attempts are those of the selected one, so the two
// can refer to different stages.
EventProperties StageProperties() {
  return {{"stage_reached", std::to_string(GameData::Stage_Current())}, {"stage_attempts", Attempts()}};
}

}  // namespace

void RunAnalytics::UpdateContext(const ISectionManager& sections) {
  // Stage 0 goes out as 1 here, but as 0 in the start and end reports.
  Marlinth::SetSessionContextParameter("macro_level", std::to_string(SaturatingAdd(GameData::Stage_Selected(), 1)));
  Marlinth::SetSessionContextParameter("attempt_count", Attempts());
  Marlinth::SetSessionContextParameter("wave", std::to_string(sections.CurrentSection() + 1));
  Marlinth::SetSessionContextParameter("is_last_wave", sections.IsLastBossSection() ? "True" : "False");
}

void RunAnalytics::ReportStart() {
  const int stage = GameData::Stage_Selected();
  const std::string level = std::to_string(stage);
  Marlinth::OnGameStarted(
      {.level = level, .ordinal = stage, .levelDefinitionID = level, .eventProperties = StageProperties()});
}

void RunAnalytics::ReportEnd(bool isWon, float score) {
  const std::string level = std::to_string(GameData::Stage_Selected());
  Marlinth::OnGameFinished({.level = level,
                            .levelDefinitionID = level,
                            .score = score,
                            .status = isWon,
                            .eventProperties = StageProperties()});
}

}  // namespace run
