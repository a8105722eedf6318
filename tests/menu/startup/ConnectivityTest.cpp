/*
 * Tests the connection check at start-up, which holds the player behind a popup while its chosen
 * method finds no connection. Most cases run the whole game on a scripted network whose faults are
 * set before the start and lifted later. The last test spawns the manager alone in a sandbox and
 * sends real pings and requests to the local machine.
 */
#include <thread>

#include "menu/startup/ConnectivityManager.h"
#include "platform/desktop/DesktopNetwork.h"
#include "progress/gamedata/GameData.h"
#include "support/Game.h"
#include "support/LoopbackServer.h"
#include "support/Sandbox.h"

namespace {

using namespace menu;
using platform::HeadlessPlatform;
using platform::ScriptedNetwork;
using support::Game;

// The method and script are captured by value, because the returned setup runs them after this
// call has ended. The doubled braces become single ones in the formatted JSON.
Game::Setup CheckingBy(std::string method, std::function<void(ScriptedNetwork&)> script) {
  return {.prepareDevice = [=](HeadlessPlatform& device) {
    support::ChangeMenuScene(device, fmt::format(R"("ConnectivityManager": {{"_checkType": "{}"}})", method));
    script(device.network);
  }};
}

TEST(Connectivity, TheShippedGamePlaysOffline) {
  Game game({.prepareDevice = [](HeadlessPlatform& device) { device.network.isReachable = false; }});
  game.EnterMenu();
  // No probe at all may be sent, so being offline cannot delay or block the start.
  EXPECT_TRUE(game.device.network.probed.empty());
}

TEST(Connectivity, EachMethodHoldsThePlayerUntilTheConnectionIsBack) {
  const auto offline = [](ScriptedNetwork& network) { network.isReachable = false; };
  const auto refused = [](ScriptedNetwork& network) { network.isSuccess = false; };
  const auto silent = [](ScriptedNetwork& network) { network.answerSeconds = 1000; };
  // The faults are plain function pointers, which the lambdas above convert to because they
  // capture nothing. A refusal or missing network is noticed at once, silence only after the
  // 5-second timeout.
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
    // Eleven seconds with the fault still in place: neither Back nor time may close the popup, and
    // it must be counted as shown once, not again by later checks.
    game.Step(110, 0.1);
    EXPECT_TRUE(game.IsShown("InternetPopup"));
    EXPECT_FALSE(game.IsShown("InternetPopup/OK") || game.IsShown("TitleScreen"));
    EXPECT_EQ(GameData::GetDailyQuestValues().GetOr("Screen_popup.no_internet"), 1);
    if (&test == cases) game.Picture("popup_internet");

    // Both flags are set whatever the fault was, and the answer time is brought down from 1000
    // seconds for the silent cases. The return must then be noticed within 10.5 seconds.
    game.device.network.isReachable = game.device.network.isSuccess = true;
    game.device.network.answerSeconds = 0.05;
    game.Step(105, 0.1);
    EXPECT_FALSE(game.IsShown("InternetPopup"));
    EXPECT_TRUE(game.IsShown("TitleScreen"));
  }
}

TEST(Connectivity, RealPingsAndRequestsAreJudgedByWhatLoopbackAnswers) {
  using Status = ConnectivityManager::ConnectionStatus;
  /// Loopback is there even on a computer that is on no network.
  struct Loopback final : Network {
    bool IsReachable() override { return true; }
    std::unique_ptr<Probe> Ping(const std::string& address) override { return real.Ping(address); }
    std::unique_ptr<Probe> Head(const std::string& url, double seconds) override { return real.Head(url, seconds); }
    // Does the real work for both probes; only the question of being on a network is answered
    // here. The whole object is declared outside the loop, so it outlives each sandbox that points
    // to it.
    platform::DesktopNetwork real;
  } loopback;
  support::LoopbackServer server;
  const struct {
    const char* method;
    const char* answer;
    Status expected;
  } cases[] = {{"Ping", nullptr, Status::Connected},
               {"WebRequest", "200 OK", Status::Connected},
               {"WebRequest", "503 Unavailable", Status::NotConnected}};
  for (const auto& test : cases) {
    support::Sandbox sandbox;
    sandbox.device.realNetwork = &loopback;
    // After formatting, the braces are halved and the text is plain JSON. The server's own address
    // goes in as the request address, while pings go to the loopback address.
    const auto& check = sandbox.Spawn<ConnectivityManager>(fmt::format(
        R"({{"ConnectivityManager": {{"_checkType": "{}", "_pingAddress": "127.0.0.1", "_webRequestAddress": "{}",
            "_webRequestTimeout": 20}}}})",
        test.method, server.url));
    sandbox.Step();
    // The step before this lets the check begin first. The ping case has no answer, so the server
    // is left alone.
    if (test.answer) server.Answer(test.answer);
    for (int waited = 0; waited < 20'000 && check.Status() == Status::Checking; ++waited) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      // Real time passes in the sleep while the game's clock stands still, so the frame can pick
      // up an answer without using up game time. The loop gives up after 20,000 rounds, at least
      // 20 seconds.
      sandbox.Step(1, 0);
    }
    EXPECT_EQ(check.Status(), test.expected) << test.method;
  }
}

}  // namespace
