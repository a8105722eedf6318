/*
 * Listens on a loopback port and answers one HTTP request per call. Callers can connect as soon as
 * the constructor is done, but get no reply until Answer accepts them.
 */
#pragma once

#include <arpa/inet.h>
#include <gtest/gtest.h>

#include "platform/desktop/Descriptor.h"

namespace support {

/// A port on loopback that lets callers in and says nothing until told to.
struct LoopbackServer {
  LoopbackServer() {
    setenv("no_proxy", "127.0.0.1", true);
    // The port stays 0, so the system picks a free one, which getsockname reads back for the URL.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    // On Linux this limit also bounds accept, so a caller that never comes cannot hang the test.
    const timeval patience{.tv_sec = 20};
    setsockopt(port.Number(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    EXPECT_EQ(bind(port.Number(), reinterpret_cast<sockaddr*>(&address), size), 0);
    listen(port.Number(), 4);
    getsockname(port.Number(), reinterpret_cast<sockaddr*>(&address), &size);
    url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
  }

  void Answer(const std::string& status) {
    const platform::Descriptor caller(accept(port.Number(), nullptr, nullptr));
    char request[1024] = {};
    // One byte is left out to keep the text zero-terminated.
    recv(caller.Number(), request, sizeof request - 1, 0);
    EXPECT_TRUE(std::string_view(request).starts_with("HEAD / ")) << request;
    const std::string reply = "HTTP/1.1 " + status + "\r\nConnection: close\r\n\r\n";
    send(caller.Number(), reply.data(), reply.size(), MSG_NOSIGNAL);
  }

  platform::Descriptor port{socket(AF_INET, SOCK_STREAM, 0)};
  std::string url;
};

}  // namespace support
