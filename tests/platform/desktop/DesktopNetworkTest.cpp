/*
 * Sends real requests and pings through DesktopNetwork and waits for each outcome by polling. Head
 * and Ping hand back a probe at once, and Succeeds polls it to its end and checks that the
 * round-trip time is non-negative exactly when the probe succeeded.
 */
#include "platform/desktop/DesktopNetwork.h"

#include <gtest/gtest.h>

#include <thread>

#include "support/LoopbackServer.h"

namespace {

using namespace engine;
using namespace platform;
using Server = support::LoopbackServer;

bool Succeeds(const std::unique_ptr<Probe>& probe) {
  // Gives up after 20,000 waits of at least 1 ms, some 20 seconds; value() then throws on the
  // empty result, which fails the test instead of hanging it.
  for (int waited = 0; waited < 20'000 && !probe->Poll(); ++waited)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  const Probe::Result result = probe->Poll().value();
  EXPECT_EQ(result.roundTripMilliseconds >= 0, result.isSuccess);
  return result.isSuccess;
}

TEST(DesktopNetwork, ARequestRunsInTheBackgroundAndSucceedsOnAGoodStatusOnly) {
  DesktopNetwork network;
  Server server;
  for (const std::string status : {"200 OK", "404 Not Found", "503 Unavailable"}) {
    const auto probe = network.Head(server.url, 20);
    EXPECT_FALSE(probe->Poll());
    server.Answer(status);
    EXPECT_EQ(Succeeds(probe), status == "200 OK");
  }
}

TEST(DesktopNetwork, ARequestFailsOnSilenceRefusalOrAnAddressThatIsNotTheWebs) {
  DesktopNetwork network;
  const Server silent;
  // The temporary server dies at the end of this statement, so only its address is left to call.
  const std::string closed = Server().url;
  EXPECT_FALSE(Succeeds(network.Head(silent.url, 0.05)));
  EXPECT_FALSE(Succeeds(network.Head(closed, 20)));
  EXPECT_FALSE(Succeeds(network.Head("file:///dev/null", 20)));
  // Were this one not aborted on being dropped, the network could never end.
  network.Head(silent.url, 1e6);
}

TEST(DesktopNetwork, APingIsAnsweredByLoopbackAndFailsOnAnAddressThatIsNotNumeric) {
  DesktopNetwork network;
  EXPECT_TRUE(Succeeds(network.Ping("127.0.0.1")));
  EXPECT_FALSE(Succeeds(network.Ping("localhost")));
}

}  // namespace
