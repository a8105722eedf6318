/*
 * Starts the game on a headless device and plays it by taps and waits. The constructor prepares
 * the device before it restarts, and the save hook runs at the end of the boot. Most waits poll a
 * condition, while storage is broken or read directly on the device.
 */
#include "support/Game.h"

#include <sstream>

#include "engine/store/Preferences.h"
#include "foundation/app/FadeUI.h"
#include "foundation/app/LevelLoader.h"
#include "foundation/publisher/standin/AnalyticsFile.h"
#include "foundation/publisher/standin/VideoCard.h"
#include "menu/startup/MenuManager.h"
#include "menu/startup/Popup_Terms.h"
#include "menu/startup/Screen_Title.h"

namespace support {

using namespace foundation;

Game::Game() : Game(Setup{}) {}

Game::Game(std::function<void()> prepareSave) : Game(Setup{std::move(prepareSave)}) {}

// The base is initialised first, so the seed is read before the setup is moved from.
Game::Game(Setup setup) : Driver(setup.seed), _setup(std::move(setup)) {
  if (_setup.prepareDevice) _setup.prepareDevice(device);
  Restart();
}

void Game::Boot() {
  app::Boot(_setup.boot);
  // The exchange empties the stored hook, so a later boot leaves the save as it is.
  if (const auto prepareSave = std::exchange(_setup.prepareSave, nullptr)) prepareSave();
}

void Game::WaitForFade() {
  Until("the fade to end", [] { return !FadeUI::IsOn() && !LevelLoader::IsLoading(); });
}

void Game::EnterMenu() {
  Until("the menu scene", [] { return Scenes::IsLoaded(kMenuScene); });
  WaitForFade();
  if (Find<menu::Screen_Title>().IsOpen()) Tap("TitleScreen/Start");
  if (Find<menu::Popup_Terms>().IsOpen()) {
    Run(0.4);
    Tap("TermsPopup/Accept");
  }
  // Tested on every poll: once the reference is null, the wait ends instead of reading the
  // manager.
  const Ref<menu::MenuManager> manager = &Find<menu::MenuManager>();
  Until("the hub", [&] { return !manager || manager->HasArrived(); });
}

void Game::FailEverySave() {
  device.storage.SetBroken(true);
  Preferences::SetInt("Coins", 1);
  Run(1);
}

bool Game::IsVideoShowing() const { return Find<VideoCard>().Owner().IsActive(); }

void Game::WatchVideo() {
  // Without this check the wait below would end at once and pass for a watched video.
  if (!IsVideoShowing()) throw std::runtime_error("no video is showing");
  Until("the video to end", [this] { return !IsVideoShowing(); });
}

void Game::SkipVideo() { Tap("VideoCard/Close"); }

std::vector<Json> Game::Analytics(std::string_view event) {
  std::vector<Json> records;
  std::istringstream lines(device.storage.Read(AnalyticsFile::kName).value_or(""));
  for (std::string line; std::getline(lines, line);) {
    Json record = Json::Parse(line);
    // An empty name skips the lookup; with a name, each line must have an "event" field.
    if (event.empty() || record.Find("event")->Text() == event) records.push_back(std::move(record));
  }
  return records;
}

void ChangeMenuScene(platform::HeadlessPlatform& device, std::string_view components) {
  // The copy comes first, because the next call replaces the scene that it is taken from.
  device.SetAsset("scenes/ShippedMenu.json", device.ReadAsset("scenes/Menu.json").value());
  device.SetAsset(
      "scenes/Menu.json",
      fmt::format(R"({{"extends": "scenes/ShippedMenu", "children": {{"MenuManager": {{{}}}}}}})", components));
}

}  // namespace support
