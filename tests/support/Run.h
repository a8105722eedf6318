#pragma once

#include <map>

#include "foundation/app/LevelLoader.h"
#include "run/core/GameEventType.h"
#include "support/Game.h"

namespace support {

/// The real game, taken straight into a stage and waiting for the first touch. `Restart` leads to the menu.
class RunDriver : public Game {
 public:
  struct Setup {
    /// Counted from 0; it is unlocked and selected.
    int stage = 0;
    /// Plays these in place of the stage's own: the items of a JSON list, each a path or a section written in place.
    /// A section that spawns nothing never ends, so `"{}"` is an endless road.
    std::string sections{};
    /// Content to add or stand in for, by its path without ending.
    std::map<std::string, std::string> content{};
    std::function<void()> prepareSave{};
    std::function<void(platform::HeadlessPlatform&)> prepareDevice{};
    std::uint64_t seed = 1;
    app::BootOptions boot{};
  };

  RunDriver();
  explicit RunDriver(Setup setup);

  /// A service of the game scene, by the interface it is bound to.
  template <class T>
  T& Service() const {
    return engine::Ref<engine::Scene>(engine::Scenes::Find(foundation::kGameScene))->Services().Resolve<T>();
  }
  /// Adds an object, written as a template is, to the game scene.
  engine::GameObject& Spawn(std::string description);

  /// The first touch. The finger stays down, in the middle of the road.
  void Start();
  void Raise(run::GameEventType event) const;
  /// Waits for that much game time, which is slower than the driver's and stops under popups.
  void RunGameTime(float seconds);

  /// Everything that the bus has carried, in order. An event that a listener raises comes before the one that it
  /// answers.
  const std::vector<run::GameEventType>& Events() const { return _log->events; }
  int CountOf(run::GameEventType event) const;
  /// Waits until the event has come that many times in the run.
  void UntilEvent(run::GameEventType event, double limitSeconds = 10, int times = 1);

 private:
  struct EventLog : engine::Object {
    std::vector<run::GameEventType> events;
  };

  RunDriver(Setup setup, std::shared_ptr<EventLog> log);
  static Game::Setup GameSetup(const Setup& setup, EventLog& log);

  std::shared_ptr<EventLog> _log;
  int _spawned = 0;
};

/// A class of this name would hide the driver's `Run(seconds)`.
using Run = RunDriver;

}  // namespace support

namespace run {

inline void PrintTo(GameEventType event, std::ostream* out) { *out << engine::EnumName(event); }

}  // namespace run
