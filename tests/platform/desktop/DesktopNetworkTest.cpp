#include "platform/desktop/DesktopNetwork.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>

#include <thread>

#include "platform/desktop/Descriptor.h"

namespace {

using namespace engine;
using namespace platform;

/// A port on loopback that lets callers in and says nothing until told to.
struct Server {
  Server() {
    setenv("no_proxy", "127.0.0.1", true);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    const timeval patience{.tv_sec = 20};
    setsockopt(port.Number(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    EXPECT_EQ(bind(port.Number(), reinterpret_cast<sockaddr*>(&address), size), 0);
    listen(port.Number(), 4);
    getsockname(port.Number(), reinterpret_cast<sockaddr*>(&address), &size);
    url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
  }

  void Answer(const std::string& status) {
    const Descriptor caller(accept(port.Number(), nullptr, nullptr));
    char request[1024] = {};
    recv(caller.Number(), request, sizeof request - 1, 0);
    EXPECT_TRUE(std::string_view(request).starts_with("HEAD / ")) << request;
    const std::string reply = "HTTP/1.1 " + status + "\r\nConnection: close\r\n\r\n";
    send(caller.Number(), reply.data(), reply.size(), MSG_NOSIGNAL);
  }

  Descriptor port{socket(AF_INET, SOCK_STREAM, 0)};
  std::string url;
};

bool Succeeds(const std::unique_ptr<Probe>& probe) {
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
