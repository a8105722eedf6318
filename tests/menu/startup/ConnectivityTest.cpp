#include "menu/startup/ConnectivityManager.h"
#include "progress/gamedata/GameData.h"
#include "support/Game.h"

namespace {

using namespace menu;
using platform::HeadlessPlatform;
using platform::ScriptedNetwork;
using support::Game;

Game::Setup CheckingBy(std::string method, std::function<void(ScriptedNetwork&)> script) {
  return {.prepareDevice = [=](HeadlessPlatform& device) {
    support::ChangeMenuScene(device, fmt::format(R"("ConnectivityManager": {{"_checkType": "{}"}})", method));
    script(device.network);
  }};
}

TEST(Connectivity, TheShippedGamePlaysOffline) {
  Game game({.prepareDevice = [](HeadlessPlatform& device) { device.network.isReachable = false; }});
  game.EnterMenu();
  EXPECT_TRUE(game.device.network.probed.empty());
}

TEST(Connectivity, EachMethodHoldsThePlayerUntilTheConnectionIsBack) {
  const auto offline = [](ScriptedNetwork& network) { network.isReachable = false; };
  const auto refused = [](ScriptedNetwork& network) { network.isSuccess = false; };
  const auto silent = [](ScriptedNetwork& network) { network.answerSeconds = 1000; };
  const struct {
    const char* method;
    void (*fault)(ScriptedNetwork&);
    double noticedAfter;
  } cases[] = {{"NetworkReachability", offline, 0}, {"Ping", offline, 0},     {"Ping", refused, 0}, {"Ping", silent, 5},
               {"WebRequest", refused, 0},          {"WebRequest", silent, 5}};
  for (const auto& test : cases) {
    SCOPED_TRACE(fmt::format("{} after {}", test.method, test.noticedAfter));
    Game game(CheckingBy(test.method, test.fault));
    game.Until("the popup", [&] { return game.IsShown("InternetPopup"); });
    EXPECT_NEAR(game.device.Seconds(), test.noticedAfter, 0.2);
    game.Back();
    game.Step(110, 0.1);
    EXPECT_TRUE(game.IsShown("InternetPopup"));
    EXPECT_FALSE(game.IsShown("InternetPopup/OK") || game.IsShown("TitleScreen"));
    EXPECT_EQ(GameData::GetDailyQuestValues().GetOr("Screen_popup.no_internet"), 1);
    if (&test == cases) game.Picture("popup_internet");

    game.device.network.isReachable = game.device.network.isSuccess = true;
    game.device.network.answerSeconds = 0.05;
    game.Step(105, 0.1);
    EXPECT_FALSE(game.IsShown("InternetPopup"));
    EXPECT_TRUE(game.IsShown("TitleScreen"));
  }
}

}  // namespace
