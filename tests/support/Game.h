#pragma once

#include "app/Boot.h"
#include "engine/core/Json.h"
#include "support/Driver.h"

namespace support {

/// The real game, started from an empty save.
class Game : public Driver {
 public:
  struct Setup {
    /// Runs once, before the first frame. `GameData`, the currencies and the preferences all work in it.
    std::function<void()> prepareSave{};
    /// Runs before the runtime exists: for the calendar, the screen, files beside the save and stand-in content.
    std::function<void(platform::HeadlessPlatform&)> prepareDevice{};
    std::uint64_t seed = 1;
    app::BootOptions boot{};
  };

  Game();
  explicit Game(std::function<void()> prepareSave);
  explicit Game(Setup setup);

  /// Waits until no fade covers the screen and no scene switch is under way.
  void WaitForFade();
  /// Goes by finger through the title, the terms and the loading bar, as far as they are in the way. It also serves
  /// after `Restart`, and once the way back from a run has begun.
  void EnterMenu();

  /// From now on nothing is stored. A change is made and a second played, by which the game has found that out and
  /// told the player; what it logs is the caller's to expect.
  void FailEverySave();

  bool IsVideoShowing() const;
  /// Both end with the game's callback having been answered, and throw if no video is showing.
  void WatchVideo();
  void SkipVideo();

  /// The lines of the analytics file, oldest first: `{"time", "event", "properties", "context"}`. With a name, only
  /// those of that event.
  std::vector<engine::Json> Analytics(std::string_view event = {});

 private:
  void Boot() override;

  Setup _setup;
};

/// Lays other values over the components of the menu scene's "MenuManager" object: `"MenuManager": {...}`.
void ChangeMenuScene(platform::HeadlessPlatform& device, std::string_view components);

}  // namespace support
