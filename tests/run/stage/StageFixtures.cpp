/*
 * Supplies a formation that records what Init was given, and builders that put together the JSON
 * of a stage. ProbeAt makes a timetable entry, Section wraps such entries, and StageOf joins the
 * sections into a run setup and adds the template that the entries name.
 */
#include "run/stage/StageFixtures.h"

#include <fmt/format.h>

#include "run/core/GameClock.h"
#include "run/core/RunState.h"

namespace support {

using namespace run;

REGISTER(ProbeLayout)

void ProbeLayout::Init(const std::vector<EnemySpawnData>& givenMembers, int stackItemHealth, const ColorPalette& colors,
                       float disableAdditionalDistance, bool disableByDuration, float maxActiveDuration) {
  members = givenMembers;
  itemHealth = stackItemHealth;
  palette = colors;
  spawnedAtDistance = Owner().HomeScene()->Services().Resolve<ILanesManager>().GetCurrentDistance();
  _extraDistance = disableAdditionalDistance;
  // Without disableByDuration the end time stays empty, and that is what DisableByDuration
  // reports.
  if (disableByDuration) _endTime = GameClock::CurrentGameTime() + maxActiveDuration;
  All().emplace_back(this);
}

void ProbeLayout::StartDisable() {
  // Listeners hear of it while the owner is still active.
  _disabled(*this);
  Owner().SetActive(false);
}

// Ask only when DisableByDuration is true, because an empty _endTime must not be dereferenced.
bool ProbeLayout::IsReachedMaxDuration() const { return GameClock::CurrentGameTime() >= *_endTime; }

std::string ProbeAt(float time, std::string fields) {
  return fmt::format(R"({{"LayoutPrefab": "templates/Probe", "TimeSinceStartToSpawn": {}{}{}}})", time,
                     fields.empty() ? "" : ",", fields);
}

std::string Section(std::vector<std::string> entries, std::string fields) {
  return fmt::format(R"({{"_toSpawnPickables": false, "_layoutsSettings": [{}]{}{}}})", fmt::join(entries, ","),
                     fields.empty() ? "" : ",", fields);
}

Run::Setup StageOf(std::vector<std::string> sections, std::map<std::string, std::string> content) {
  // A template already given under this name is kept, since emplace does not overwrite.
  content.emplace("templates/Probe", R"({"ProbeLayout": {}})");
  return {.sections = fmt::format("{}", fmt::join(sections, ",")), .content = std::move(content)};
}

std::vector<GameEventType> EventsAmong(const Run& game, std::vector<GameEventType> wanted) {
  std::vector<GameEventType> events = game.Events();
  // Order and repeats survive, so the result can be compared with a whole expected sequence.
  std::erase_if(events, [&](GameEventType event) { return !Contains(wanted, event); });
  return events;
}

}  // namespace support
