/*
 * Turns a run's setup into hooks for the base game, which load the game scene in place of the menu
 * and record the events on its bus. The waits and counts then read that record. The save hook is
 * used up by the first boot, so a restart does not come back here.
 */
#include "support/Run.h"

#include "progress/gamedata/GameData.h"
#include "run/core/GameClock.h"
#include "run/core/GameEvents.h"

namespace support {

using namespace run;

namespace {

/// Long enough for the stage to count as an authored one.
std::string LevelListOf(const std::string& sections, int stage) {
  std::string levels;
  // Stage 2 gives three equal layouts, at indices 0 to 2, so the selected index exists.
  for (int i = 0; i <= stage; ++i) levels += fmt::format(R"({}{{"_sectionLayouts": [{}]}})", i ? "," : "", sections);
  return fmt::format(R"({{"type": "LevelListSO", "_levelLayouts": [{}]}})", levels);
}

}  // namespace

RunDriver::RunDriver() : RunDriver(Setup{}) {}

RunDriver::RunDriver(Setup setup) : RunDriver(std::move(setup), std::make_shared<EventLog>()) {}

// The log is made before the base, whose constructor already runs the hooks that refer to it; the
// member is set only afterwards and keeps it alive for the listeners.
RunDriver::RunDriver(Setup setup, std::shared_ptr<EventLog> log) : Game(GameSetup(setup, *log)), _log(log) {
  Until("the game scene", [] { return Scenes::IsLoaded(kGameScene); });
  WaitForFade();
}

Game::Setup RunDriver::GameSetup(const Setup& setup, EventLog& log) {
  // Room for a whole run, so that the log is not taken for an allocation of the game's.
  log.events.reserve(8192);
  const auto listen = [&log] {
    IGameEventManager& bus = Scenes::Find(kGameScene)->Services().Resolve<IGameEventManager>();
    for (const auto& type : Enumerators<GameEventType>()) {
      bus.RegisterListener(type.value, &log, [&log, event = type.value] { log.events.push_back(event); });
    }
  };
  const auto prepareSave = [setup, listen] {
    GameData::SetStage_Current(setup.stage);
    GameData::SetStage_Selected(setup.stage);
    if (setup.prepareSave) setup.prepareSave();
    Scenes::Load(kGameScene, listen);
  };
  const auto prepareDevice = [setup](platform::HeadlessPlatform& device) {
    // Later steps win: an entry for the same path in the content replaces this list, and the
    // caller's own hook comes last.
    if (!setup.sections.empty()) device.SetAsset("data/LevelList.json", LevelListOf(setup.sections, setup.stage));
    for (const auto& file : setup.content) device.SetAsset(file.first + ".json", file.second);
    if (setup.prepareDevice) setup.prepareDevice(device);
  };
  return {.prepareSave = prepareSave, .prepareDevice = prepareDevice, .seed = setup.seed, .boot = setup.boot};
}

GameObject& RunDriver::Spawn(std::string description) {
  // The counter gives each object its own path, so no description replaces an earlier one.
  const std::string path = fmt::format("templates/Spawned{}", ++_spawned);
  device.SetAsset(path + ".json", std::move(description));
  return Instantiate(*Ref<GameObject>(Assets::FindTemplate(path)), &Service<Container>().Root());
}

void RunDriver::Start() {
  Press({0.5f, 0.3f});
  UntilEvent(GameEventType::StageStarted, 1);
}

void RunDriver::Raise(GameEventType event) const { Service<IGameEventManager>().RaiseEvent(event); }

void RunDriver::RunGameTime(float seconds) {
  const float end = GameClock::CurrentGameTime() + seconds;
  // The limit is in the driver's time: 10 seconds of game time may take up to 20.
  Until(
      "game time to pass", [end] { return GameClock::CurrentGameTime() >= end; }, seconds * 1.5 + 5);
}

int RunDriver::CountOf(GameEventType event) const {
  return static_cast<int>(std::count(Events().begin(), Events().end(), event));
}

void RunDriver::UntilEvent(GameEventType event, double limitSeconds, int times) {
  // Counts from the start of the record, so an event that has already come ends the wait at once;
  // to wait for a second one, pass 2.
  Until(
      EnumName(event), [&] { return CountOf(event) >= times; }, limitSeconds);
}

}  // namespace support
